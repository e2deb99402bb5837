/*
 * Builds PNG and JPEG files in memory by calling a pixel function for each position, packing the
 * results into rows and passing them to libpng or libjpeg. Both libraries report errors by a jump
 * that runs no destructors, so the rows and library state live in a `PngWrite` or `JpegWrite`
 * owned by the caller of the function that sets the jump point. That function returns false after
 * an error, its caller throws, and the struct's destructor frees the library's state on either
 * path.
 */
#include "tests/sdl/PictureWriter.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace sdl_test {
namespace {

// ---------------------------------------------------------------- PNG

void appendPng(png_structp png, png_bytep data, png_size_t count) {
  // The pointer is the one given to `png_set_write_fn`, the address of `PngWrite::out`.
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), count);
}
// Needed although it does nothing: given a null flush function, libpng uses its own, which takes
// the io pointer for a FILE.
void flushNothing(png_structp) {}

// What a PNG is written from, made before libpng's error jump point.
struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string out;
  // `palette` and `alphas` run in parallel: the same index holds a colour and its alpha.
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  std::vector<std::vector<png_byte>> rows;
  // Points into the buffers of `rows`, so the rows must not be resized once this is filled.
  std::vector<png_bytep> pointers;
  ~PngWrite() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }
};

// Keeps nothing that needs a destructor among its locals, because an error in libpng jumps back to
// the first line.
bool writePng(PngWrite& w, int width, int height, const PngKind& kind) {
  if (setjmp(png_jmpbuf(w.png))) return false;
  png_set_write_fn(w.png, &w.out, appendPng, flushNothing);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               kind.bitDepth, kind.colorType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!w.palette.empty()) {
    png_set_PLTE(w.png, w.info, w.palette.data(), static_cast<int>(w.palette.size()));
    // An opaque palette gets no tRNS chunk, so the file claims no transparency.
    if (std::any_of(w.alphas.begin(), w.alphas.end(), [](png_byte a) { return a != 255; }))
      png_set_tRNS(w.png, w.info, w.alphas.data(), static_cast<int>(w.alphas.size()), nullptr);
  }
  png_write_info(w.png, w.info);
  // `png_write_image` makes the seven Adam7 passes itself and reads a pointer for each row of the
  // picture, so an interlaced kind needs as many rows as its height.
  if (kind.interlaced) {
    png_write_image(w.png, w.pointers.data());
  } else {
    // The same row may stand for every row: one row is enough for a solid picture.
    for (int y = 0; y < height; ++y)
      png_write_row(w.png, w.pointers[static_cast<std::size_t>(y) % w.pointers.size()]);
  }
  png_write_end(w.png, nullptr);
  return true;
}

std::string finishPng(PngWrite& w, int width, int height, const PngKind& kind) {
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (w.png != nullptr) w.info = png_create_info_struct(w.png);
  // Taken only now that the rows are complete. If libpng gave no write struct, `info` is still
  // null and the check below throws.
  for (auto& row : w.rows) w.pointers.push_back(row.data());
  if (w.info == nullptr || !writePng(w, width, height, kind))
    throw std::runtime_error("cannot write the PNG");
  // `w` is a reference, so without the move the whole file would be copied.
  return std::move(w.out);
}

// A sample of `bits` bits, packed from the high bit down, at `index` of a row.
void putSample(std::vector<png_byte>& row, int index, int bits, unsigned value) {
  if (bits == 16) {
    // 102 becomes 26214, or 0x6666. PNG stores the high byte first.
    const unsigned wide =
        value * 257;  // 8 bits made 16, so that dropping the low byte gives them back
    row[static_cast<std::size_t>(index) * 2] = static_cast<png_byte>(wide >> 8);
    row[static_cast<std::size_t>(index) * 2 + 1] = static_cast<png_byte>(wide & 0xff);
    return;
  }
  if (bits == 8) {
    row[static_cast<std::size_t>(index)] = static_cast<png_byte>(value);
    return;
  }
  // At 4 bits, index 5 goes to byte 2 with shift 0; at 2 bits, index 13 goes to byte 3 with shift
  // 4.
  const int perByte = 8 / bits;
  const auto at = static_cast<std::size_t>(index / perByte);
  const int shift = 8 - bits * (index % perByte + 1);
  // The sample is OR-ed in, so the row must start zeroed, an index may be written once only, and a
  // value wider than `bits` would spill into its neighbour.
  row[at] = static_cast<png_byte>(row[at] | (value << shift));
}

// ---------------------------------------------------------------- JPEG

struct JpegWrite {
  jpeg_compress_struct info{};
  // `manager` must stay the first member: `jpegFailed` gets a pointer to it and casts that to
  // `Errors`.
  struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
  } errors;
  // Set once `jpeg_create_compress` has returned, so the destructor does not destroy a compressor
  // that was never set up.
  bool made = false;
  // Null at the start, which makes libjpeg allocate the buffer itself.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  std::vector<std::vector<JSAMPLE>> rows;
  ~JpegWrite() {
    if (made) jpeg_destroy_compress(&info);
    // libjpeg's buffer, from malloc.
    std::free(out);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
  }
};

// libjpeg requires that its error exit does not return, hence the jump back into `writeJpeg`.
void jpegFailed(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegWrite::Errors*>(info->err)->jump, 1);
}

bool writeJpeg(JpegWrite& w, int width, int height, JpegColours colours, bool progressive) {
  if (setjmp(w.errors.jump)) return false;
  jpeg_create_compress(&w.info);
  w.made = true;
  jpeg_mem_dest(&w.info, &w.out, &w.size);
  w.info.image_width = static_cast<JDIMENSION>(width);
  w.info.image_height = static_cast<JDIMENSION>(height);
  w.info.input_components = colours == JpegColours::Grey ? 1 : colours == JpegColours::Cmyk ? 4 : 3;
  w.info.in_color_space = colours == JpegColours::Grey   ? JCS_GRAYSCALE
                          : colours == JpegColours::Cmyk ? JCS_CMYK
                                                         : JCS_RGB;
  // Reads `in_color_space`, so it comes after that is set. It also resets the quality and the
  // scans, so those calls come after it.
  jpeg_set_defaults(&w.info);
  jpeg_set_quality(&w.info, 95, TRUE);
  if (progressive) jpeg_simple_progression(&w.info);
  jpeg_start_compress(&w.info, TRUE);
  // libjpeg advances `next_scanline` itself as rows are written.
  while (w.info.next_scanline < w.info.image_height) {
    JSAMPROW row = w.rows[w.info.next_scanline].data();
    jpeg_write_scanlines(&w.info, &row, 1);
  }
  // Writes the end of the file and stores the final buffer and length in `out` and `size`, which
  // are not to be read before.
  jpeg_finish_compress(&w.info);
  return true;
}

}  // namespace

std::string pngFile(int width, int height, const PngKind& kind, const PixelAt& pixel) {
  PngWrite w;
  const bool palette = kind.colorType == PNG_COLOR_TYPE_PALETTE;
  const int samples = palette                                       ? 1
                      : kind.colorType == PNG_COLOR_TYPE_GRAY       ? 1
                      : kind.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                      : kind.colorType == PNG_COLOR_TYPE_RGB        ? 3
                                                                    : 4;
  // Rounded up to whole bytes: 37 samples of 4 bits are 148 bits, so 19 bytes.
  const auto bytesPerRow = static_cast<std::size_t>((width * samples * kind.bitDepth + 7) / 8);
  for (int y = 0; y < height; ++y) {
    std::vector<png_byte> row(bytesPerRow);
    for (int x = 0; x < width; ++x) {
      const Rgba8 p = pixel(x, y);
      if (palette) {
        // Entries are numbered in order of first appearance. Alpha is compared too, so one colour
        // with two alphas takes two entries.
        std::size_t entry = 0;
        while (entry < w.palette.size() &&
               !(w.palette[entry].red == p.r && w.palette[entry].green == p.g &&
                 w.palette[entry].blue == p.b && w.alphas[entry] == p.a))
          ++entry;
        if (entry == w.palette.size()) {
          w.palette.push_back({p.r, p.g, p.b});
          w.alphas.push_back(p.a);
        }
        putSample(row, x, kind.bitDepth, static_cast<unsigned>(entry));
        continue;
      }
      const unsigned values[4] = {p.r, p.g, p.b, p.a};
      const bool grey = samples <= 2;
      for (int s = 0; s < samples; ++s) {
        const unsigned v = grey ? (s == 0 ? p.r : p.a) : values[s];
        // A grey sample of fewer bits: the 8-bit value is a multiple of 255 / (2^bits - 1).
        const unsigned stored = kind.bitDepth < 8 ? v / (255 / ((1u << kind.bitDepth) - 1)) : v;
        // At 4 bits 238 is stored as 238 / 17 = 14, which reads back as 14 * 17 = 238. A value
        // that is no such multiple loses its remainder.
        putSample(row, x * samples + s, kind.bitDepth, stored);
      }
    }
    w.rows.push_back(std::move(row));
  }
  // Must throw before the rows are used, since indexes too wide for the depth have overlapped. Two
  // bits allow 4 entries, just what four colours need.
  if (palette && w.palette.size() > (1u << kind.bitDepth))
    throw std::invalid_argument("too many colours for the palette");
  return finishPng(w, width, height, kind);
}

std::string solidPng(int width, int height, Rgba8 colour) {
  PngWrite w;
  w.palette.push_back({colour.r, colour.g, colour.b});
  w.alphas.push_back(colour.a);
  // One bit per pixel, all zero, so every pixel is palette entry 0. `writePng` repeats this row
  // for the whole height.
  w.rows.emplace_back(static_cast<std::size_t>((width + 7) / 8), png_byte{0});
  return finishPng(w, width, height, {"solid", PNG_COLOR_TYPE_PALETTE, 1});
}

std::string jpegFile(int width, int height, JpegColours colours, bool progressive,
                     const PixelAt& pixel) {
  JpegWrite w;
  // Set before `writeJpeg`, because `jpeg_create_compress` already reports through it. The
  // standard `error_exit` would end the process, so it is replaced.
  w.info.err = jpeg_std_error(&w.errors.manager);
  w.errors.manager.error_exit = jpegFailed;
  for (int y = 0; y < height; ++y) {
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) {
      const Rgba8 p = pixel(x, y);
      if (colours == JpegColours::Grey) {
        row.push_back(p.r);
      } else if (colours == JpegColours::Cmyk) {
        // Inks from the colour, then stored inverted, as Adobe's files are.
        const int k = 255 - std::max({p.r, p.g, p.b});
        for (const int c : {p.r, p.g, p.b}) {
          // Pure black has k = 255, where the division would be by zero; it takes no coloured ink.
          const int ink = k == 255 ? 0 : (255 - c - k) * 255 / (255 - k);
          row.push_back(static_cast<JSAMPLE>(255 - ink));
        }
        row.push_back(static_cast<JSAMPLE>(255 - k));
      } else {
        row.insert(row.end(), {p.r, p.g, p.b});
      }
    }
    w.rows.push_back(std::move(row));
  }
  if (!writeJpeg(w, width, height, colours, progressive))
    throw std::runtime_error("cannot write the JPEG");
  // The string copies the bytes before `w` is destroyed and frees them.
  return {reinterpret_cast<const char*>(w.out), w.size};
}

}  // namespace sdl_test
