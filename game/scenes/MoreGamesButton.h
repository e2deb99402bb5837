#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace wordslice {

// The more-games control: opens the maker's developer page in the store.
class MoreGamesButton : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  // The developer page; a setting of the build that the scene passes on.
  std::string developerPage;

  void openDeveloperPage();

 protected:
  void start() override;
};

}  // namespace wordslice
