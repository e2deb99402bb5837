#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace wordslice {

namespace detail {
template <std::size_t N>
constexpr std::array<int, N> filledTable(int value) {
  std::array<int, N> table{};
  table.fill(value);
  return table;
}
}  // namespace detail

// The game's fixed tables: interface texts and keys in seven languages,
// tuning values and the palette; and three shared values that change in play.
//
// Every per-language table has seven entries in language index order:
// 0 English, 1 French, 2 Russian, 3 Spanish, 4 Portuguese, 5 German, 6 Italian.
// Texts are UTF-8 and stored in the case shown; screens change the case
// themselves where they need to.
class GameTables {
 public:
  using Texts = std::array<std::string, 7>;
  // One row of captions per language; rows differ in length.
  using CaptionSets = std::array<std::vector<std::string>, 7>;

  // --- shared values that change during play ---
  static inline int levelIndex = 0;
  static inline int adManagerStarts = 0;
  static inline bool rewardedVideoLoaded = false;

  // --- language keys ---
  // These are not ISO codes: Spanish is "sp", German "ge", and Portuguese is
  // "pt" as a file name but "pr:" as a long prefix. Level word lists carry
  // them, so they must stay exactly as they are.

  // Base names of the word-list files the export tool writes (+ ".txt").
  static inline const Texts exportFileNames{"en", "fr", "ru", "sp", "pt", "ge", "it"};

  // Short line prefix of a language in a level word list.
  static inline const Texts shortKeys{"e:", "f:", "r:", "s:", "p:", "g:", "i:"};

  // The export tool's own copy of the short prefixes.
  static inline const Texts exportKeys{"e:", "f:", "r:", "s:", "p:", "g:", "i:"};

  // Long line prefix of a language in a level word list.
  static inline const Texts longKeys{"en:", "fr:", "ru:", "sp:", "pr:", "ge:", "it:"};

  // --- short texts of the screens ---

  // Main menu: the play button.
  static inline const Texts playText{"PLAY",  "JOUER", "ИГРАТЬ", "JUGAR",
                                     "JOGAR", "SPIEL", "GIOCARE"};

  // Main menu: the normal tile size.
  static inline const Texts normalSizeText{"standard", "norme",    "стандартный", "norma",
                                           "padrão",   "standard", "standard"};

  // Main menu: the small tile size.
  static inline const Texts smallSizeText{"small",   "petit", "маленький", "pequeño",
                                          "pequeno", "klein", "piccolo"};

  // Main menu: the big tile size.
  static inline const Texts bigSizeText{"big",    "grand", "большой", "grande",
                                        "grande", "groß",  "grande"};

  // Main menu: caption of the language button (shown lower-cased).
  static inline const Texts languageText{"language", "langue",  "язык",  "lengua",
                                         "língua",   "Sprache", "lingua"};

  // The more-games button.
  static inline const Texts moreGamesText{"Our other games",      "Nos autres jeux",
                                          "Наши другие игры",     "Nuestros otros juegos",
                                          "Nossos outros jogos",  "Unsere anderen Spiele",
                                          "I nostri altri giochi"};

  // The please-wait panel shown while a level is built.
  static inline const Texts pleaseWaitText{"please wait...",          "s'il vous plaît attendez...",
                                           "пожалуйста подождите...", "por favor, espere...",
                                           "por favor aguarde...",    "bitte warten sie...",
                                           "vi prego, aspettate..."};

  // Level list heading (shown lower-cased).
  static inline const Texts chooseLevelText{
      "choose level",     "choisir niveau", "выберите уровень",    "eligir el nivel",
      "escolher o nível", "Ebene wählen",   "scegliere il livello"};

  // "level": level buttons and the board's level title.
  static inline const Texts levelText{"level", "niveau", "уровень", "nivel",
                                      "nível", "Ebene",  "livello"};

  // Board progress line, before the count of found words. French says "mot".
  static inline const Texts solvedText{"solved",    "mot",    "найдено", "resuelto",
                                       "resolvido", "gelöst", "risolto"};

  // Board progress line, between the two counts.
  static inline const Texts ofText{"of", "de", "из", "de", "de", "von", "di"};

  // Hint panel title.
  static inline const Texts hintPanelTitle{"HELP",  "AIDE",  "ПОДСКАЗКА", "AYUDA",
                                           "AJUDA", "HILFE", "ASSISTENZA"};

  // Hint panel: the shuffle costs nothing.
  static inline const Texts freeText{"free",   "gratuit",   "даром", "gratuito",
                                     "grátis", "kostenlos", "gratis"};

  // Reset-progress button.
  static inline const Texts resetText{"RESET",   "RESET",         "ОЧИСТИТЬ", "RESET",
                                      "RESETAR", "ZURÜCKSTELLEN", "RESET"};

  // Confirm button of the dialogs. The Russian "ок" is written in Cyrillic.
  static inline const Texts okText{"ok", "ok", "ок", "ok", "ok", "ok", "ok"};

  // Rules button and rules window title.
  static inline const Texts rulesTitle{"RULES",  "RÈGLEMENTS", "ПРАВИЛА",    "REGLAS",
                                       "REGRAS", "REGELN",     "REGOLAMENTO"};

  // Victory window: go on to the next level.
  static inline const Texts nextText{"NEXT",    "SUIVANT", "ДАЛЬШЕ",    "SIGUIENTE",
                                     "PRÓXIMO", "NÄCHSTE", "CONTINUARE"};

  // Rate window: the rate button.
  static inline const Texts rateText{"RATE",    "CRITIQUER", "ОТЗЫВ",    "CRITICAR",
                                     "AVALIAR", "BEWERTEN",  "CRITICARE"};

  // Rate window: the second rate caption. Same texts as rateText, kept as a
  // table of its own.
  static inline const Texts secondRateText{"RATE",    "CRITIQUER", "ОТЗЫВ",    "CRITICAR",
                                           "AVALIAR", "BEWERTEN",  "CRITICARE"};

  // Close button of the dialogs.
  static inline const Texts closeText{"CLOSE",    "FERMER",     "ЗАКРЫТЬ",  "CERRAR",
                                      "ENCERRAR", "SCHLIESSEN", "TERMINARE"};

  // --- long texts of the screens ---

  // Main menu: tile size heading (shown upper-cased).
  static inline const Texts tileSizeHeading{
      "choose the size of the game tiles",
      "choisissez la taille des tuiles de jeu",
      "выберите размер игровых плиток",
      "elija el Tamaño de las fichas del juego",
      "escolha o tamanho jogos de blocos",
      "wählen Sie die Größe der Spielsteine",
      "scegli la dimensione delle piastrelle di gioco",
  };

  // Rules window: how to play.
  static inline const Texts rulesText{
      "Find all words using photos as hints.\n\nTap any photo to zoom in for a closer look.",
      "Trouver tous les mots en utilisant les photos comme indices.\n\n"
      "Appuyez sur la photo pour l'agrandir.",
      "Найдите все слова используя фотографии для подсказки.\n\n"
      "Нажмите на любое фото, чтобы его увеличить.",
      "Trate de encontrar todas las palabras. Utilice estas fotos como indirectas.\n\n"
      "Toque en cualquier fotografía para verla más grande.",
      "Tente encontrar todas as palavras. Use essas fotos como dicas.\n\n"
      "Toque em qualquer foto para ampliá-la.",
      "Versuchen Sie, alle Wörter zu finden. Verwenden Sie diese Bilder als Hinweise.\n\n"
      "Tippen Sie auf ein Foto, um es zu vergrößern.",
      "Trova tutte le parole. Usare le foto come suggerimenti.\n\n"
      "Toccare una foto per ingrandirla.",
  };

  // Reset-progress window: the warning.
  static inline const Texts eraseWarningText{
      "All progress\nwill be erased!",     "Tout progres\nsera effacé!",
      "Все уровни\nбудут очищены!",        "¡Todo progreso sera borrado!",
      "Todo progresso será apagado!",      "Alle Fortschritte werden gelöscht!",
      "Tutti i livelli saranno azzerati!",
  };

  // Rate window: the invitation.
  static inline const Texts rateInvitationText{
      "If you like this game,\nplease rate it!",
      "Si vous aimez ce jeu,\ndonnez-nous votre opinion!",
      "Если игра понравилась, напиши отзыв!",
      "Si les gusta este juego, por favor, denos su opinión!",
      "Se você curte esse jogo, por favor avalie!",
      "Wenn Ihnen dieses Spiel spass macht, bewerten Sie es!",
      "Se ti piace questo gioco,\nper favore dacci il tuo commento!",
  };

  // The screen over the game while a phone is held sideways.
  static inline const Texts turnUprightText{
      "Turn your phone upright to play",
      "Tournez votre téléphone à la verticale pour jouer",
      "Поверните телефон вертикально, чтобы играть",
      "Gire el teléfono en vertical para jugar",
      "Gire o celular na vertical para jogar",
      "Drehen Sie Ihr Handy hochkant, um zu spielen",
      "Ruotare il telefono in verticale per giocare",
  };

  // --- caption sets ---
  // The victory window and the hint panel fill these from the texts below
  // each time they start; until then they hold no rows, and nothing else
  // reads them.
  static inline CaptionSets praiseCaptions;
  static inline CaptionSets hintBigCaptions;
  static inline CaptionSets hintSmallCaptions;

  // Victory window praise; one entry of the row is picked at random. German
  // really ends with the English "Good job!".
  static inline const CaptionSets praiseTexts{{
      {"Excellent!", "Perfect!", "Well done!", "Good job!"},
      {"Excellent!", "Parfait!", "Félicitation!", "Bravo!"},
      {"Отлично!", "Замечательно!", "Успех!", "Браво!"},
      {"¡Excelente!", "¡Correcto!", "¡Perfecto!", "¡Muy bien!", "¡Qué bien!"},
      {"Excelente!", "Correto!", "Perfeito!", "Muito bem!", "Bravo!"},
      {"Ausgezeichnet!", "Richtig!", "Perfekt!", "Gut gemacht!", "Good job!"},
      {"Eccellente!", "Perfetto!", "Congratulazione!", "Brava!"},
  }};

  // Hint panel, large captions: slice hint, word hint, shuffle.
  static inline const CaptionSets hintButtonBigTexts{{
      {"REVEAL", "REVEAL", "SHUFFLE"},
      {"DÉVOILER", "DÉVOILER", "MÉLANGER"},
      {"ПОКАЗАТЬ", "ПОКАЗАТЬ", "ПЕРЕТАСОВАТЬ"},
      {"REVELAR", "REVELAR", "MEZCLAR"},
      {"MOSTRAR", "MOSTRAR", "MISTURAR"},
      {"ZEIGEN", "ZEIGEN", "MISCHEN"},
      {"RIVELARE", "RIVELARE", "MESCOLARE"},
  }};

  // Hint panel, small captions: slice hint, word hint, shuffle.
  static inline const CaptionSets hintButtonSmallTexts{{
      {"one square", "one word", "all squares"},
      {"une tuile", "un mot", "toutes les tuiles"},
      {"одну клетку", "одно слово", "все клетки"},
      {"un cuadrado", "una palabra", "todo cuadrado"},
      {"um quadrado", "uma palavra", "tudo quadrado"},
      {"ein Quadrat", "ein Wort", "alle Quadrate"},
      {"un quadrato", "una parola", "tutti i quadrati"},
  }};

  // --- tuning values ---

  // Coin price of the slice hint.
  static constexpr int kSliceHintPrice = 55;

  // Coin price of the word hint.
  static constexpr int kWordHintPrice = 155;

  // Coins paid for a found word, by level index.
  static constexpr std::array<int, 144> kCoinsPerWord = detail::filledTable<144>(3);

  // Words in a level, by level index; this bounds the game to 114 levels.
  static constexpr std::array<int, 114> kWordsPerLevel = detail::filledTable<114>(20);

  // --- palette ---
  // Components are the floats nearest to the two-decimal values (0.95f, not
  // 242/255.f). Entry i of kSelectedColors and of kBorderColors are always used together.

  // Fill of a selected text tile.
  static constexpr std::array<engine::Color, 8> kSelectedColors{{
      {0.95f, 0.82f, 0.0f, 1.0f},
      {1.0f, 0.32f, 0.0f, 1.0f},
      {0.52f, 0.25f, 1.0f, 1.0f},
      {0.33f, 0.76f, 1.0f, 1.0f},
      {0.0f, 0.8f, 0.29f, 1.0f},
      {0.97f, 0.63f, 0.03f, 1.0f},
      {1.0f, 0.0f, 0.85f, 1.0f},
      {0.13f, 0.37f, 1.0f, 1.0f},
  }};

  // Border of the selected photo and of hinted tiles, and the hint text; a
  // darker shade of the same entry of kSelectedColors.
  static constexpr std::array<engine::Color, 8> kBorderColors{{
      {0.91f, 0.63f, 0.04f, 1.0f},
      {0.78f, 0.18f, 0.0f, 1.0f},
      {0.29f, 0.07f, 0.69f, 1.0f},
      {0.0f, 0.52f, 0.83f, 1.0f},
      {0.0f, 0.56f, 0.2f, 1.0f},
      {0.82f, 0.45f, 0.0f, 1.0f},
      {0.75f, 0.0f, 0.65f, 1.0f},
      {0.02f, 0.22f, 0.74f, 1.0f},
  }};

  // Border of tiles that are not the selected photo or hinted, and of every
  // tile once a word is found (171/255 gray).
  static constexpr engine::Color kGrayBorder{0.67058825f, 0.67058825f, 0.67058825f, 1.0f};

  // Text of a text tile that is not selected (82/255 gray).
  static constexpr engine::Color kTileTextColor{0.32156864f, 0.32156864f, 0.32156864f, 1.0f};
};

}  // namespace wordslice
