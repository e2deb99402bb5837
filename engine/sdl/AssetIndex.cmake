# Writes the index of an asset folder: every file's path relative to the
# folder, one a line, sorted, hidden files left out. A phone package cannot
# list its folders, so the game reads this instead. The file is rewritten
# only when the listing changed.
#
#   cmake -DROOT=<asset folder> -DOUTPUT=<index file> -P AssetIndex.cmake
if(NOT ROOT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder> -DOUTPUT=<file> -P AssetIndex.cmake")
endif()
file(GLOB_RECURSE files RELATIVE "${ROOT}" LIST_DIRECTORIES false "${ROOT}/*")
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
# An index written into the folder it lists does not list itself.
file(RELATIVE_PATH self "${ROOT}" "${OUTPUT}")
list(REMOVE_ITEM files "${self}")
list(SORT files)
string(JOIN "\n" listing ${files})
file(WRITE "${OUTPUT}.new" "${listing}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
