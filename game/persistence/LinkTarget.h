#pragma once

#include <string>

namespace wordslice {

// The file that `path` names once its symbolic links are followed, each
// relative one from the folder that holds the link: `path` itself when it is
// no link, and the last name a link gives when nothing is there. A save goes
// to that file, so that a save folder whose file is a link keeps one record,
// where the link points. False with a reason for a loop of links or a link
// that cannot be read.
bool followLinks(const std::string& path, std::string& file, std::string& error);

}  // namespace wordslice
