#include "app/scenes/Clips.h"

#include <memory>

namespace wordslice::app {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Keyframe;
using engine::Track;
using engine::TrackProperty;

Track track(std::string target, TrackProperty property, std::vector<Keyframe> keys) {
  return Track{std::move(target), property, std::move(keys)};
}

// A window appears: the shade fades in, the card pops up from a little smaller.
Clip windowPop(std::string name) {
  return Clip{std::move(name),
              0.32f,
              false,
              {track("", TrackProperty::Opacity, {{0, {0}, Ease::OutQuad}, {0.18f, {1}}}),
               track("Dialog", TrackProperty::Scale,
                     {{0, {0.82f, 0.82f}, Ease::OutBack}, {0.32f, {1, 1}}})},
              {}};
}

// A window goes: fade and shrink, then it is hidden.
Clip windowClose() {
  return Clip{
      "WindowClose",
      0.2f,
      false,
      {track("", TrackProperty::Opacity, {{0, {1}, Ease::InQuad}, {0.2f, {0}}}),
       track("Dialog", TrackProperty::Scale, {{0, {1, 1}, Ease::InQuad}, {0.2f, {0.9f, 0.9f}}}),
       track("", TrackProperty::Active, {{0, {1}}, {0.2f, {0}}})},
      {}};
}

// The board: tiles appear, react to taps, leave when their word is found, and
// the zoom window opens and closes.
void addBoardClips(engine::ClipLibrary& lib) {
  const auto appear = [](std::string name) {
    return Clip{
        std::move(name),
        0.32f,
        false,
        {track("", TrackProperty::Scale, {{0, {0.2f, 0.2f}, Ease::OutBack}, {0.32f, {1, 1}}}),
         track("", TrackProperty::Opacity, {{0, {0}, Ease::OutQuad}, {0.16f, {1}}})},
        {}};
  };
  // Found: a little jump, then the tile shrinks away and hides itself.
  const auto solved = [](std::string name) {
    return Clip{
        std::move(name),
        0.42f,
        false,
        {track(
             "", TrackProperty::Scale,
             {{0, {1, 1}, Ease::OutQuad}, {0.12f, {1.18f, 1.18f}, Ease::InQuad}, {0.42f, {0, 0}}}),
         track("", TrackProperty::Opacity, {{0.12f, {1}, Ease::InQuad}, {0.42f, {0}}})},
        {{0.42f, "EndAnimation"}}};
  };
  // Every clip that can cut another one short sets the tile's opacity too,
  // so that no tile is left faded by a clip that never ended.
  const auto wiggle = [](std::string name) {
    return Clip{
        std::move(name),
        0.3f,
        false,
        {track(
             "", TrackProperty::Scale,
             {{0, {1, 1}, Ease::InOutQuad}, {0.12f, {0.8f, 0.8f}, Ease::OutBack}, {0.3f, {1, 1}}}),
         track("", TrackProperty::Opacity, {{0, {1}}})},
        {}};
  };
  const auto press = [](std::string name) {
    return Clip{
        std::move(name),
        0.16f,
        false,
        {track(
             "", TrackProperty::Scale,
             {{0, {1, 1}, Ease::OutQuad}, {0.06f, {0.88f, 0.88f}, Ease::OutBack}, {0.16f, {1, 1}}}),
         track("", TrackProperty::Opacity, {{0, {1}}})},
        {}};
  };
  lib.add(appear("TextTileAppear"));
  lib.add(solved("TextTileSolved"));
  lib.add(wiggle("TextTileShuffle"));
  lib.add(appear("ImageTileAppear"));
  lib.add(solved("ImageTileSolved"));
  lib.add(wiggle("ImageTileShuffle"));
  lib.add(press("TextTile1"));
  lib.add(press("ImageTile1"));
  // The photo welcomes its picture back from the zoom.
  lib.add(
      Clip{"ImageTile5",
           0.3f,
           false,
           {track("", TrackProperty::Scale, {{0, {1.12f, 1.12f}, Ease::OutBack}, {0.3f, {1, 1}}}),
            track("", TrackProperty::Opacity, {{0, {1}}})},
           {}});
  // The level is over: the tiles left on the board fade out.
  lib.add(Clip{"TextTile4",
               0.5f,
               false,
               {track("", TrackProperty::Scale, {{0, {1, 1}, Ease::InQuad}, {0.5f, {0.3f, 0.3f}}}),
                track("", TrackProperty::Opacity, {{0, {1}, Ease::InQuad}, {0.5f, {0}}})},
               {}});
  // The zoom: the shade fades in while the picture grows on its way out...
  lib.add(Clip{"BigImageWindowStart",
               0.6f,
               false,
               {track("", TrackProperty::Opacity, {{0, {0}, Ease::OutQuad}, {0.2f, {1}}}),
                track("Picture", TrackProperty::Scale,
                      {{0, {0.25f, 0.25f}, Ease::OutCubic}, {0.6f, {1, 1}}})},
               {}});
  // ...and shrinks on its way back, after which the window hides.
  lib.add(Clip{
      "BigImageWindowEnd",
      0.6f,
      false,
      {track("Picture", TrackProperty::Scale, {{0, {1, 1}, Ease::InQuad}, {0.6f, {0.25f, 0.25f}}}),
       track("", TrackProperty::Opacity, {{0.2f, {1}, Ease::InQuad}, {0.6f, {0}}}),
       track("", TrackProperty::Active, {{0, {1}}, {0.6f, {0}}})},
      {}});
}

}  // namespace

engine::ClipLibraryPtr gameClips() {
  static const engine::ClipLibraryPtr library = [] {
    auto lib = std::make_shared<engine::ClipLibrary>();
    // A language button waits out of sight until its turn...
    lib->add(Clip{"LanguagePrefs_start",
                  0,
                  false,
                  {track("", TrackProperty::Opacity, {{0, {0}}}),
                   track("", TrackProperty::Position, {{0, {0, 80}}}),
                   track("", TrackProperty::Scale, {{0, {0.9f, 0.9f}}})},
                  {}});
    // ...then rises into place.
    lib->add(
        Clip{"LanguagePrefs_time",
             0.36f,
             false,
             {track("", TrackProperty::Opacity, {{0, {0}, Ease::OutQuad}, {0.22f, {1}}}),
              track("", TrackProperty::Position, {{0, {0, 80}, Ease::OutCubic}, {0.36f, {0, 0}}}),
              track("", TrackProperty::Scale, {{0, {0.9f, 0.9f}, Ease::OutBack}, {0.36f, {1, 1}}})},
             {}});
    lib->add(windowPop("ratewindow_anim"));
    lib->add(windowPop("reglamentwindow_anim"));
    lib->add(windowPop("problempurchase_anim"));
    lib->add(windowPop("WindowOpen"));
    lib->add(windowClose());
    // The reset control pops in once it is offered, and shrinks away once used.
    lib->add(Clip{"ResetButtonStart",
                  0.3f,
                  false,
                  {track("", TrackProperty::Scale, {{0, {0, 0}, Ease::OutBack}, {0.3f, {1, 1}}})},
                  {}});
    lib->add(Clip{"ResetButtonStop",
                  0.25f,
                  false,
                  {track("", TrackProperty::Scale, {{0, {1, 1}, Ease::InQuad}, {0.25f, {0, 0}}}),
                   track("", TrackProperty::Active, {{0, {1}}, {0.25f, {0}}})},
                  {}});
    // The rewarded-video button pops in when a video is ready, and shrinks out
    // of sight (staying active) once watched.
    lib->add(Clip{"ADSstart",
                  0.4f,
                  false,
                  {track("", TrackProperty::Scale, {{0, {0, 0}, Ease::OutBack}, {0.4f, {1, 1}}}),
                   track("", TrackProperty::Opacity, {{0, {0}, Ease::OutQuad}, {0.2f, {1}}})},
                  {}});
    lib->add(Clip{"ADShide",
                  0.3f,
                  false,
                  {track("", TrackProperty::Scale, {{0, {1, 1}, Ease::InQuad}, {0.3f, {0, 0}}}),
                   track("", TrackProperty::Opacity, {{0, {1}, Ease::InQuad}, {0.3f, {0}}})},
                  {}});
    // The title: the name drops in and settles.
    lib->add(
        Clip{"TitleIntro",
             0.6f,
             false,
             {track("", TrackProperty::Opacity, {{0, {0}, Ease::OutQuad}, {0.3f, {1}}}),
              track("", TrackProperty::Scale, {{0, {0.6f, 0.6f}, Ease::OutBack}, {0.6f, {1, 1}}})},
             {}});
    // A locked level, tapped: its card shakes and the padlock's shackle rattles.
    lib->add(Clip{"LevelLocked",
                  0.4f,
                  false,
                  {track("", TrackProperty::Position,
                         {{0, {0, 0}, Ease::OutQuad},
                          {0.06f, {-18, 0}, Ease::InOutQuad},
                          {0.14f, {16, 0}, Ease::InOutQuad},
                          {0.22f, {-11, 0}, Ease::InOutQuad},
                          {0.3f, {6, 0}, Ease::InOutQuad},
                          {0.4f, {0, 0}}}),
                   track("Lock/Shackle", TrackProperty::Position,
                         {{0, {0, 0}, Ease::OutQuad},
                          {0.08f, {0, -12}, Ease::InQuad},
                          {0.16f, {0, 0}, Ease::OutQuad},
                          {0.24f, {0, -7}, Ease::InQuad},
                          {0.32f, {0, 0}}})},
                  {}});
    addBoardClips(*lib);
    return lib;
  }();
  return library;
}

}  // namespace wordslice::app
