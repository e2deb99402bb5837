#include "game/persistence/SaveFile.h"

#include <exception>

#include "game/persistence/AtomicFile.h"
#include "game/persistence/BoundedFileRead.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"

namespace wordslice {

SaveReadResult SaveFile::read(const std::string& path) {
  SaveReadResult result;
  try {
    FileReadResult file = readFileBounded(path, kMaxBytes);
    if (file.status != FileReadResult::Status::Read) {
      result.status = file.status == FileReadResult::Status::Missing
                          ? SaveReadResult::Status::Missing
                          : SaveReadResult::Status::Damaged;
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
    result = SaveReadResult{};
    result.reason = e.what();
  }
  return result;
}

bool SaveFile::write(const std::string& path, const SavesValuesData& data, FileOps& ops,
                     std::string& error) {
  try {
    const std::vector<std::uint8_t> bytes = nrbf::NrbfWriter::encode(data);
    return AtomicFile::write(path, bytes, ops, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace wordslice
