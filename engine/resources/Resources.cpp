#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/resources/NaturalOrder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string lowerExtension(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  std::string ext = name.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return ext;
}

std::vector<std::string> entries(const fs::path& dir, bool wantFolders) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const bool isFolder = it->is_directory(ec);
    if (isFolder == wantFolders) names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace

std::vector<std::string> FolderAssetSource::list(const std::string& folder) const {
  return entries(fs::path(root_) / folder, false);
}

std::vector<std::string> FolderAssetSource::folders(const std::string& folder) const {
  return entries(fs::path(root_) / folder, true);
}

std::optional<std::string> FolderAssetSource::read(const std::string& path) const {
  std::ifstream in(fs::path(root_) / path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return content;
}

namespace {

std::vector<std::string> unionOf(
    const std::vector<std::unique_ptr<AssetSource>>& layers,
    std::vector<std::string> (AssetSource::*listing)(const std::string&) const,
    const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& layer : layers) {
    for (std::string& name : ((*layer).*listing)(folder)) {
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace

std::vector<std::string> LayeredAssetSource::list(const std::string& folder) const {
  return unionOf(layers_, &AssetSource::list, folder);
}

std::vector<std::string> LayeredAssetSource::folders(const std::string& folder) const {
  return unionOf(layers_, &AssetSource::folders, folder);
}

std::optional<std::string> LayeredAssetSource::read(const std::string& path) const {
  for (const auto& layer : layers_) {
    if (auto content = layer->read(path)) return content;
  }
  return std::nullopt;
}

Resources::Resources(std::unique_ptr<AssetSource> source) : source_(std::move(source)) {}

std::vector<std::string> Resources::filesIn(const std::string& folder) const {
  std::vector<std::string> names = source_->list(folder);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
  return names;
}

std::vector<TextAsset> Resources::textsIn(const std::string& folder) const {
  std::vector<TextAsset> texts;
  for (const std::string& name : filesIn(folder)) {
    if (lowerExtension(name) != ".txt") continue;
    if (auto text = source_->read(joinPath(folder, name))) {
      texts.push_back({name, std::move(*text)});
    }
  }
  return texts;
}

std::vector<SpritePtr> Resources::spritesIn(const std::string& folder) const {
  std::vector<SpritePtr> sprites;
  for (const std::string& name : filesIn(folder)) {
    const std::string ext = lowerExtension(name);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
      sprites.push_back(sprite(joinPath(folder, name)));
    }
  }
  return sprites;
}

std::vector<std::string> Resources::foldersIn(const std::string& folder) const {
  std::vector<std::string> names = source_->folders(folder);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
  return names;
}

SpritePtr Resources::sprite(const std::string& path) const {
  return std::make_shared<const Sprite>(Sprite{path});
}

}  // namespace engine
