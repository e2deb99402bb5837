#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Codes of the .NET binary serialization stream (MS-NRBF) that the save file
// is written in.
namespace wordslice::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The platform's own names for the collections the save file holds, so that
// any reader of the format resolves them to its generic lists.
inline constexpr std::string_view kIntListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kIntListArrayClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]][]";
inline constexpr std::string_view kStringListArrayClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]][]";

// The code module that the root class belongs to.
inline constexpr std::string_view kLibraryName =
    "Wordslice, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kRootClass = "SavesValuesData";

// The root class's members in the order the formatter writes them: the five
// lists (four of integer lists, then falseName), then the plain values.
inline constexpr std::array<std::string_view, 11> kRootMembers = {"progress_ended_levels",
                                                                  "indexTakeHintSmall",
                                                                  "indexSolvedWords",
                                                                  "indexTakeHint",
                                                                  "iTHS",
                                                                  "falseName",
                                                                  "languageCount",
                                                                  "sizeTiles",
                                                                  "sound",
                                                                  "rate",
                                                                  "coins"};

}  // namespace wordslice::nrbf
