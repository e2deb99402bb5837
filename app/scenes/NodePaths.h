#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The paths of the scenes' nodes that the built-in player and the tests look
// up. The scene data names these nodes by the same constants (`name()`, the
// last part of a path); each scene's row of the scene table (SceneTable.h)
// lists its paths, and tests/scenes/NodePathsTest checks that every one of
// them exists once that scene is built.
namespace wordslice::app {

// A path of child names from a root ("Canvas/Board/RateWindow"), made at
// compile time from its parent's path and its own name.
template <std::size_t N>
class NodePath {
 public:
  explicit constexpr NodePath(const char (&root)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars_[i] = root[i];
  }
  template <std::size_t P, std::size_t C>
  requires(P + C == N) constexpr NodePath(const NodePath<P>& parent, const char (&name)[C]) {
    const std::string_view head = parent.path();
    std::size_t i = 0;
    for (char c : head) chars_[i++] = c;
    chars_[i++] = '/';
    for (std::size_t k = 0; k < C; ++k) chars_[i++] = name[k];
  }

  constexpr std::string_view path() const { return {chars_.data(), N - 1}; }
  // Implicit by design: a path goes wherever a path is asked for.
  constexpr operator std::string_view() const { return path(); }  // NOLINT
  // The node's own name: the last part of its path.
  constexpr std::string_view name() const { return path().substr(path().rfind('/') + 1); }

  template <std::size_t C>
  constexpr NodePath<N + C> operator/(const char (&child)[C]) const {
    return {*this, child};
  }

 private:
  std::array<char, N> chars_{};
};

// A list of paths made at compile time: kPathsOf<paths::kPlay, paths::kSound>.
template <const auto&... Path>
inline constexpr std::array<std::string_view, sizeof...(Path)> kPathList{std::string_view(Path)...};
template <const auto&... Path>
inline constexpr std::span<const std::string_view> kPathsOf{kPathList<Path...>};

namespace part {
// Children that the scene kit gives every node of a kind.
inline constexpr char kDialog[] = "Dialog";    // a window's card
inline constexpr char kLabel[] = "Label";      // a button's caption
inline constexpr char kContent[] = "Content";  // a scroll view's content
}  // namespace part

namespace paths {

inline constexpr NodePath kCanvas{"Canvas"};
inline constexpr auto kBackground = kCanvas / "Background";

// The language scene.
inline constexpr auto kWindowLang = kCanvas / "WindowLang";
inline constexpr auto kWindowLangTitle = kWindowLang / "Title";
inline constexpr auto kLangContent = kWindowLang / "LangContent";
inline constexpr auto kLanguageButton = kLangContent / "LanguagePrefs";  // the first one

// The title scene.
inline constexpr auto kLogo = kCanvas / "Logo";

// The main menu.
inline constexpr auto kPlay = kCanvas / "Play";
inline constexpr auto kPlayLabel = kPlay / part::kLabel;
inline constexpr auto kLanguage = kCanvas / "Language";
inline constexpr auto kLanguageLabel = kLanguage / part::kLabel;
inline constexpr auto kChooseSize = kCanvas / "ChooseSize";
inline constexpr auto kSizes = kCanvas / "Sizes";
inline constexpr auto kSmallSize = kSizes / "Small";
inline constexpr auto kSmallSizeCaption = kSmallSize / "Caption";
inline constexpr auto kNormalSize = kSizes / "Normal";
inline constexpr auto kBigSize = kSizes / "Big";
inline constexpr auto kMoreGames = kCanvas / "MoreGames";
inline constexpr auto kMoreGamesLabel = kMoreGames / part::kLabel;
inline constexpr auto kSound = kCanvas / "Sound";
inline constexpr auto kSoundOn = kSound / "On";
inline constexpr auto kSoundOff = kSound / "Off";
inline constexpr auto kReset = kCanvas / "Reset";
inline constexpr auto kResetWindow = kCanvas / "ResetWindow";
inline constexpr auto kCredits = kCanvas / "Credits";
inline constexpr auto kCreditsWindow = kCanvas / "CreditsWindow";
inline constexpr auto kCreditsText = kCreditsWindow / part::kDialog / "Text";

// The game scene: the board...
inline constexpr auto kAds = kCanvas / "Ads";
inline constexpr auto kBoard = kCanvas / "Board";
inline constexpr auto kTopBar = kBoard / "TopBar";
inline constexpr auto kBack = kTopBar / "Back";
inline constexpr auto kPhotos = kBoard / "Photos";
inline constexpr auto kPhotoTiles = kPhotos / part::kContent;
inline constexpr auto kWordField = kBoard / "WordField";
inline constexpr auto kWordFieldText = kWordField / "Text";
inline constexpr auto kHintText = kBoard / "HintText";
inline constexpr auto kTiles = kBoard / "Tiles";  // the letter grid's scroll view
inline constexpr auto kHintPanel = kBoard / "HintPanel";
inline constexpr auto kHintHeading = kHintPanel / "Heading";
inline constexpr auto kSliceHint = kHintPanel / "SliceHint";
inline constexpr auto kWordHint = kHintPanel / "WordHint";
inline constexpr auto kShuffle = kHintPanel / "Shuffle";
inline constexpr auto kVideoButton = kBoard / "VideoButton";
inline constexpr auto kPleaseWait = kBoard / "PleaseWait";
// ...its windows...
inline constexpr auto kZoomWindow = kBoard / "ZoomWindow";
inline constexpr auto kZoomTarget = kZoomWindow / "Target";
inline constexpr auto kZoomPicture = kZoomWindow / "Picture";
inline constexpr auto kRulesWindow = kBoard / "RulesWindow";
inline constexpr auto kRulesOk = kRulesWindow / part::kDialog / "Ok";
inline constexpr auto kRateWindow = kBoard / "RateWindow";
inline constexpr auto kRateOpen = kRateWindow / part::kDialog / "Rate";
inline constexpr auto kRateClose = kRateWindow / part::kDialog / "Close";
inline constexpr auto kVictoryWindow = kBoard / "VictoryWindow";
inline constexpr auto kVictoryPraise = kVictoryWindow / part::kDialog / "Praise";
inline constexpr auto kVictoryNext = kVictoryWindow / part::kDialog / "Next";
// ...and the level list in front of it.
inline constexpr auto kLevelPanel = kCanvas / "LevelPanel";
inline constexpr auto kLevels = kLevelPanel / "Levels";  // the list's scroll view
inline constexpr auto kLevelButtons = kLevels / part::kContent;
// Over every scene while a phone is held sideways.
inline constexpr auto kTurnUpright = kCanvas / "TurnUpright";
inline constexpr auto kTurnUprightText = kTurnUpright / "Text";
// The way back to the menu where the platform has no back key.
inline constexpr auto kLevelListBack = kLevelPanel / "Back";

}  // namespace paths
}  // namespace wordslice::app
