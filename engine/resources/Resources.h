#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/FolderFetch.h"

namespace engine {

// An asset read with a limit on its size.
struct AssetBytes {
  enum class Status {
    Read,
    Missing,     // no such asset
    TooLarge,    // more bytes than allowed: not read
    Unreadable,  // listed but not readable (a link that leads nowhere, not a file, ...)
  };
  Status status = Status::Missing;
  std::string bytes;
  std::string problem;  // why it was not read, for a log line; empty when read

  bool ok() const { return status == Status::Read; }

  // What was not read, and why.
  static AssetBytes notRead(Status status, std::string problem);
  // Not read: more than `limit` bytes.
  static AssetBytes tooLarge(std::uint64_t limit);
};

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Where assets come from: a folder on disk for desktop play, a packaged index
// on a phone. Paths are relative to the asset root and use '/'.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The file names (not paths) directly inside `folder`, in any order.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;
  // The folder names directly inside `folder`, in any order.
  virtual std::vector<std::string> folders(const std::string& folder) const = 0;
  // The asset at `path` if it has at most `limit` bytes; a larger one is
  // refused from its size, without being read.
  virtual AssetBytes readAtMost(const std::string& path, std::uint64_t limit) const = 0;
  std::optional<std::string> read(const std::string& path) const;
};

// Assets in a folder of the file system. Everything in a folder that is not
// a folder is listed as a file, a link that leads nowhere included, so that
// a listing keeps its order; reading such an entry fails with a reason. Only
// regular files are read, and they are opened without blocking.
class FolderAssetSource final : public AssetSource {
 public:
  explicit FolderAssetSource(std::string root) : root_(std::move(root)) {}
  std::vector<std::string> list(const std::string& folder) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  AssetBytes readAtMost(const std::string& path, std::uint64_t limit) const override;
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
  AssetBytes readAtMost(const std::string& path, std::uint64_t limit) const override;

 private:
  std::vector<std::unique_ptr<AssetSource>> layers_;
};

// A picture; the backend that draws it loads the pixels from `path`.
struct Sprite {
  std::string path;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A text asset, read without a UTF-8 byte order mark at its start. One that
// breaks a limit of engine/resources/PackLimits.h keeps its place in the
// listing with no text and the reason in `problem`.
struct TextAsset {
  std::string name;
  std::string text;
  std::string problem;  // empty when the text was read
};

// All asset access of the game goes through here. Folder listings come in
// natural file-name order (see naturalLess).
class Resources {
 public:
  explicit Resources(std::unique_ptr<AssetSource> source);

  // Every text asset (".txt") of a folder, each measured before it is read.
  std::vector<TextAsset> textsIn(const std::string& folder) const;
  // Every picture (".png", ".jpg", ".jpeg", ".webp") of a folder, as sprites and as
  // paths. Every entry with such a name counts, so that one that cannot be
  // read (a link that leads nowhere, a folder) keeps its place in the order.
  std::vector<SpritePtr> spritesIn(const std::string& folder) const;
  std::vector<std::string> picturesIn(const std::string& folder) const;
  // The sub-folders of a folder, and the names of its files (those on their
  // way too, see FolderFetch).
  std::vector<std::string> foldersIn(const std::string& folder) const;
  std::vector<std::string> filesIn(const std::string& folder) const;

  std::optional<std::string> read(const std::string& path) const { return source_->read(path); }
  AssetBytes readAtMost(const std::string& path, std::uint64_t limit) const {
    return source_->readAtMost(path, limit);
  }
  SpritePtr sprite(const std::string& path) const;

  // Whether a folder has arrived (see FolderFetch); every one has unless the
  // entry point hands in a fetch of its own.
  bool folderPresent(const std::string& folder) const { return fetch_->present(folder); }
  void fetchAhead(const std::string& folder) const { fetch_->fetchAhead(folder); }
  void setFolderFetch(std::unique_ptr<FolderFetch> fetch) { fetch_ = std::move(fetch); }

 private:
  std::vector<std::string> listed(const std::string& folder) const;

  std::unique_ptr<AssetSource> source_;
  std::unique_ptr<FolderFetch> fetch_ = std::make_unique<LocalFolders>();
};

}  // namespace engine
