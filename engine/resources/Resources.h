#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where assets come from: a folder on disk for desktop play, a packaged index
// on a phone. Paths are relative to the asset root and use '/'.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The file names (not paths) directly inside `folder`, in any order.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;
  // The folder names directly inside `folder`, in any order.
  virtual std::vector<std::string> folders(const std::string& folder) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
};

// Assets in a folder of the file system.
class FolderAssetSource final : public AssetSource {
 public:
  explicit FolderAssetSource(std::string root) : root_(std::move(root)) {}
  std::vector<std::string> list(const std::string& folder) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  std::optional<std::string> read(const std::string& path) const override;
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// Several sources seen as one: a path is read from the first source that has
// it, and a folder lists what all of them hold there (each name once).
class LayeredAssetSource final : public AssetSource {
 public:
  explicit LayeredAssetSource(std::vector<std::unique_ptr<AssetSource>> layers)
      : layers_(std::move(layers)) {}
  std::vector<std::string> list(const std::string& folder) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  std::optional<std::string> read(const std::string& path) const override;

 private:
  std::vector<std::unique_ptr<AssetSource>> layers_;
};

// A picture; the backend that draws it loads the pixels from `path`.
struct Sprite {
  std::string path;
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct TextAsset {
  std::string name;
  std::string text;
};

// All asset access of the game goes through here. Folder listings come in
// natural file-name order (see naturalLess).
class Resources {
 public:
  explicit Resources(std::unique_ptr<AssetSource> source);

  // Every text asset (".txt") of a folder.
  std::vector<TextAsset> textsIn(const std::string& folder) const;
  // Every picture (".png", ".jpg", ".jpeg") of a folder.
  std::vector<SpritePtr> spritesIn(const std::string& folder) const;
  // The sub-folders of a folder, and the names of its files.
  std::vector<std::string> foldersIn(const std::string& folder) const;
  std::vector<std::string> filesIn(const std::string& folder) const;

  std::optional<std::string> read(const std::string& path) const { return source_->read(path); }
  SpritePtr sprite(const std::string& path) const;

 private:
  std::unique_ptr<AssetSource> source_;
};

}  // namespace engine
