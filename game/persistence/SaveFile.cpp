/*
 * Converts between a save file on disk and a record, reporting failures as a status or a reason
 * string. Reading goes from a size-limited file read to the decoder, and each layer's status is
 * mapped to one for the caller. Writing encodes the record, decodes it again as a check, and only
 * then hands the bytes to the atomic file write.
 */
#include "game/persistence/SaveFile.h"

#include <exception>

#include "game/persistence/AtomicFile.h"
#include "game/persistence/BoundedFileRead.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"

namespace wordslice {

namespace {

// Called only when the file was not read, so the default covers the remaining failures, not
// success.
SaveReadResult::Status statusOf(FileReadResult::Status file) {
  switch (file) {
    case FileReadResult::Status::Missing:
      return SaveReadResult::Status::Missing;
    case FileReadResult::Status::Failed:
      return SaveReadResult::Status::Unreadable;
    default:
      return SaveReadResult::Status::Damaged;
  }
}

}  // namespace

SaveReadResult SaveFile::read(const std::string& path) { return read(path, systemFileOps()); }

SaveReadResult SaveFile::read(const std::string& path, FileOps& ops) {
  SaveReadResult result;
  try {
    FileReadResult file = readFileBounded(path, kMaxBytes, ops);
    if (file.status != FileReadResult::Status::Read) {
      result.status = statusOf(file.status);
      result.reason = std::move(file.reason);
      return result;
    }
    nrbf::NrbfReadResult decoded = nrbf::NrbfReader::decode(file.bytes);
    switch (decoded.status) {
      case nrbf::NrbfReadResult::Status::Record:
        result.status = SaveReadResult::Status::Record;
        result.record = std::move(decoded.record);
        return result;
      case nrbf::NrbfReadResult::Status::OtherClass:
        result.status = SaveReadResult::Status::OtherClass;
        break;
      case nrbf::NrbfReadResult::Status::Malformed:
        result.status = SaveReadResult::Status::Damaged;
        break;
    }
    result.reason = std::move(decoded.reason);
  } catch (const std::exception& e) {  // out of memory: still no record, never a crash
    // Starting afresh drops anything half filled in and returns the status to its default,
    // Damaged.
    result = SaveReadResult{};
    result.reason = e.what();
  }
  return result;
}

bool SaveFile::encode(const StoredProgress& data, std::vector<std::uint8_t>& bytes,
                      std::string& error) {
  bytes = nrbf::NrbfWriter::encode(data);
  if (bytes.size() > kMaxBytes) {
    error = "the record takes " + std::to_string(bytes.size()) + " bytes, more than the " +
            std::to_string(kMaxBytes) + " that a save file may hold";
    return false;
  }
  // What is written must read back: the reader's bounds are the writer's.
  nrbf::NrbfReadResult back = nrbf::NrbfReader::decode(bytes);
  // The size check alone is not enough: a long string is stored once however often it is repeated,
  // so a small file can still expand past the reader's kMaxRecordBytes.
  if (!back.record || !(*back.record == data)) {
    error = "the record would not read back (" +
            (back.record ? std::string("it reads differently") : back.reason) + ")";
    return false;
  }
  return true;
}

bool SaveFile::write(const std::string& path, const StoredProgress& data, FileOps& ops,
                     std::string& error) {
  try {
    std::vector<std::uint8_t> bytes;
    // Encoding comes before any file operation, so a refused record never touches the disk.
    if (!encode(data, bytes, error)) {
      error += "; " + path + " is left as it was";
      return false;
    }
    return AtomicFile::write(path, bytes, ops, error);
  } catch (const std::exception& e) {
    // Encoding allocates memory and may throw; the caller gets false and a reason instead of an
    // exception.
    error = e.what();
    return false;
  }
}

}  // namespace wordslice
