/*
 * Turns the bytes of a PNG or JPEG file into an ARGB8888 surface no larger than the file's own
 * picture. decodePicture chooses the format by the leading bytes; png and jpeg each build a state
 * object, run the decode that may jump back, and move the surface out of it on success. Rows go
 * one at a time into an AreaScaler set up on the surface's pixels. Interlaced PNGs and progressive
 * JPEGs first lock the caller's mutex. The checker's two methods take the same path at thumbnail
 * size.
 */
#include "engine/sdl/PictureDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "engine/resources/PictureHeader.h"
#include "engine/sdl/AreaScaler.h"

// libpng and libjpeg report errors by a long jump back to where decoding
// began. Everything a decode holds is therefore made before that point, in
// one object, and released by its owner whichever way the decode ends.
namespace engine::sdl {
namespace {

SurfacePtr surfaceOf(PictureSize size) {
  return SurfacePtr(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Clamps each side on its own, so the proportions may change: 500x20 within 100x50 gives 100x20. A
// side of zero or less becomes 1. Both sides of `limit` must be at least 1, as std::clamp needs
// its bounds in order.
PictureSize atMost(PictureSize size, PictureSize limit) {
  return {std::clamp(size.width, 1, limit.width), std::clamp(size.height, 1, limit.height)};
}

// ---------------------------------------------------------------- PNG

struct PngDecode {
  std::string_view bytes;
  std::size_t at = 0;
  std::string error;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> rows;  // one row, or the whole picture when it is interlaced
  std::optional<AreaScaler> scaler;
  SurfacePtr surface;

  ~PngDecode() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

void readPng(png_structp png, png_bytep out, png_size_t count) {
  auto* d = static_cast<PngDecode*>(png_get_io_ptr(png));
  // `at` never passes the end, so the subtraction cannot wrap, as adding `count` to `at` could.
  // png_error does not return, so the copy below runs only when enough bytes are left.
  if (count > d->bytes.size() - d->at) png_error(png, "the file is cut short");
  std::memcpy(out, d->bytes.data() + d->at, count);
  d->at += count;
}

// libpng requires that its error function does not return. The message is kept in the PngDecode
// first, because png reads it there after the jump.
void pngFailed(png_structp png, png_const_charp message) {
  static_cast<PngDecode*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

// False means failure, with the reason in `d.error` if there is one. The lock belongs to the
// caller, so a jump out of the row loops cannot leave the mutex held.
bool decodePng(PngDecode& d, PictureSize size, std::unique_lock<std::mutex>& whole) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &d, readPng);
  png_read_info(d.png, d.info);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int depth = 0;
  int type = 0;
  int interlace = 0;
  png_get_IHDR(d.png, d.info, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
  // Every kind of PNG as 8-bit red, green, blue and alpha.
  const bool transparency = png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
  // These steps bring each kind to four bytes a pixel. A 4-bit grey picture without transparency,
  // for example, is widened to 8 bits, tripled to RGB, then given a filler byte of 0xff as its
  // alpha. The filler is left out where alpha comes from the file, or the row would have a byte
  // too many.
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
  if (transparency) png_set_tRNS_to_alpha(d.png);
  if (depth == 16) png_set_strip_16(d.png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(d.png);
  if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !transparency)
    png_set_filler(d.png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(d.png);
  // Must follow the conversions asked for above: only then does png_get_rowbytes measure the
  // converted row, 400 bytes for a width of 100.
  png_read_update_info(d.png, d.info);
  const PictureSize source{static_cast<int>(width), static_cast<int>(height)};
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  if (png_get_rowbytes(d.png, d.info) != stride) {
    d.error = "an unexpected kind of PNG";
    return false;
  }
  const PictureSize made = atMost(size, source);
  d.surface = surfaceOf(made);
  if (!d.surface) {
    d.error = SDL_GetError();
    return false;
  }
  d.scaler.emplace(source, made, d.surface->pixels, d.surface->pitch);
  if (passes > 1) {
    // Each pass fills in more of every row: the rows are whole only at the end.
    whole.lock();
    // A picture of 4000x3000 takes 48,000,000 bytes here, whatever size was asked for.
    d.rows.resize(stride * height);
    // Each pass gets the same row buffers again, since libpng adds its pixels to those left by the
    // passes before.
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(d.png, &d.rows[y * stride], nullptr);
    }
    for (png_uint_32 y = 0; y < height; ++y) d.scaler->addRow(&d.rows[y * stride]);
  } else {
    d.rows.resize(stride);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(d.png, d.rows.data(), nullptr);
      d.scaler->addRow(d.rows.data());
    }
  }
  // Reads the chunks after the pixels too, so a file cut short there is refused although its
  // surface is already filled.
  png_read_end(d.png, nullptr);
  return true;
}

DecodedPicture png(std::string_view bytes, PictureSize size, std::mutex& wholeAtOnce) {
  DecodedPicture result;
  // libpng keeps the address of this object for its error and read callbacks, so it must stay in
  // place until the decode is over.
  PngDecode d;
  d.bytes = bytes;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, pngFailed, pngWarned);
  if (d.png != nullptr) d.info = png_create_info_struct(d.png);
  if (d.png == nullptr || d.info == nullptr) {
    result.error = "out of memory";
    return result;
  }
  std::unique_lock<std::mutex> whole(wholeAtOnce, std::defer_lock);
  if (!decodePng(d, size, whole)) {
    result.error = d.error.empty() ? "a damaged PNG picture" : d.error;
    return result;
  }
  result.opaque = d.scaler->opaque();
  result.surface = std::move(d.surface);
  return result;
}

// ---------------------------------------------------------------- JPEG

struct JpegDecode {
  jpeg_decompress_struct info{};
  struct Errors {
    // Must stay the first member: jpegFailed gets a pointer to the manager and casts it to the
    // whole Errors.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
  } errors;
  // Set once jpeg_create_decompress has returned; until then the destructor leaves `info` alone.
  bool made = false;
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> rgba;
  std::optional<AreaScaler> scaler;
  SurfacePtr surface;

  ~JpegDecode() {
    if (made) jpeg_destroy_decompress(&info);
  }
};

void jpegFailed(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegDecode::Errors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Replaces libjpeg's own handler, so warnings and traces are dropped and damage that libjpeg
// merely warns of does not end the decode.
void jpegWarned(j_common_ptr, int) {}

// A CMYK row (Adobe's files store it inverted) as red, green, blue and alpha.
void cmykToRgba(const std::uint8_t* cmyk, std::uint8_t* rgba, std::size_t pixels, bool inverted) {
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = cmyk + i * 4;
    // Gives the light an ink lets through, not its amount: 255 means no ink. Stored inverted, a
    // value of 200 with a black of 128 gives (200 * 128 + 127) / 255 = 100; the 127 rounds to
    // nearest.
    const auto ink = [inverted](std::uint32_t v) { return inverted ? v : 255 - v; };
    const std::uint32_t k = ink(p[3]);
    for (std::size_t c = 0; c < 3; ++c)
      rgba[i * 4 + c] = static_cast<std::uint8_t>((ink(p[c]) * k + 127) / 255);
    rgba[i * 4 + 3] = 255;
  }
}

bool decodeJpeg(JpegDecode& d, std::string_view bytes, PictureSize size,
                std::unique_lock<std::mutex>& whole) {
  if (setjmp(d.errors.jump)) return false;
  jpeg_create_decompress(&d.info);
  d.made = true;
  // The source reads `bytes` in place, so they must outlive the decode.
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.info, TRUE);
  const PictureSize source{static_cast<int>(d.info.image_width),
                           static_cast<int>(d.info.image_height)};
  const PictureSize wanted = atMost(size, source);
  // The decoder's own scaling, in eighths: the smallest that still gives the
  // size asked for.
  d.info.scale_denom = 8;
  // For 1600x1200 asked for at 300x200, one eighth gives 200x150, too small; two give 400x300, and
  // the AreaScaler does the rest. Eight eighths always suffice, because `wanted` is no larger than
  // the source.
  for (unsigned eighths = 1; eighths <= 8; ++eighths) {
    d.info.scale_num = eighths;
    jpeg_calc_output_dimensions(&d.info);
    if (static_cast<int>(d.info.output_width) >= wanted.width &&
        static_cast<int>(d.info.output_height) >= wanted.height)
      break;
  }
  // libjpeg does not turn CMYK or YCCK into RGB, so these come out as CMYK and cmykToRgba converts
  // each row.
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  // Locked before jpeg_start_decompress, which already reads in all the scans of a progressive
  // file.
  if (d.info.progressive_mode) whole.lock();  // its coefficients are held whole
  jpeg_start_decompress(&d.info);
  const PictureSize decoded{static_cast<int>(d.info.output_width),
                            static_cast<int>(d.info.output_height)};
  const PictureSize made = atMost(wanted, decoded);
  d.surface = surfaceOf(made);
  if (!d.surface) {
    // Put where libjpeg's own messages go, because jpeg looks for the reason only there.
    std::snprintf(d.errors.message, sizeof d.errors.message, "%s", SDL_GetError());
    return false;
  }
  d.scaler.emplace(decoded, made, d.surface->pixels, d.surface->pitch);
  const std::size_t stride = static_cast<std::size_t>(d.info.output_width) *
                             static_cast<std::size_t>(d.info.output_components);
  d.row.resize(stride);
  if (cmyk) d.rgba.resize(static_cast<std::size_t>(d.info.output_width) * 4);
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = d.row.data();
    // Reading a row advances output_scanline, which ends the loop; without the break, a call that
    // gave no row would repeat forever.
    if (jpeg_read_scanlines(&d.info, &row, 1) != 1) break;
    if (cmyk) {
      cmykToRgba(d.row.data(), d.rgba.data(), d.info.output_width, d.info.saw_Adobe_marker != 0);
      d.scaler->addRow(d.rgba.data());
    } else {
      d.scaler->addRow(d.row.data());
    }
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

DecodedPicture jpeg(std::string_view bytes, PictureSize size, std::mutex& wholeAtOnce) {
  DecodedPicture result;
  JpegDecode d;
  // The error manager must be in place before jpeg_create_decompress, which may already report an
  // error. jpeg_std_error fills in every handler, so the two replacements come after it.
  d.info.err = jpeg_std_error(&d.errors.manager);
  d.errors.manager.error_exit = jpegFailed;
  d.errors.manager.emit_message = jpegWarned;
  std::unique_lock<std::mutex> whole(wholeAtOnce, std::defer_lock);
  if (!decodeJpeg(d, bytes, size, whole)) {
    result.error = d.errors.message[0] != 0 ? d.errors.message : "a damaged JPEG picture";
    return result;
  }
  // A JPEG carries no alpha, so the scaler need not be asked.
  result.opaque = true;
  result.surface = std::move(d.surface);
  return result;
}

}  // namespace

DecodedPicture decodePicture(std::string_view bytes, PictureSize size, std::mutex& wholeAtOnce) {
  try {
    if (bytes.size() >= 8 &&
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0)
      return png(bytes, size, wholeAtOnce);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8)
      return jpeg(bytes, size, wholeAtOnce);
  } catch (const std::bad_alloc&) {
    return {nullptr, false, "out of memory"};  // on a worker thread: nothing above it to catch it
  }
  return {nullptr, false, "not a PNG or JPEG picture"};
}

// A header problem is returned before anything is decoded. The mutex is local, so this never waits
// for other decodes.
DecodedPicture decodeWholePicture(std::string_view bytes) {
  const PictureHeader header = readPictureHeader(bytes);
  if (!header.problem.empty()) return {nullptr, false, header.problem};
  std::mutex alone;
  return decodePicture(bytes, {header.width, header.height}, alone);
}

std::string SdlPictureDecoder::decodeProblem(std::string_view bytes) const {
  PictureThumbnail unused;
  return decodeThumbnail(bytes, unused);
}

// An empty result means the picture decodes, not that there is a thumbnail: `argb` stays empty if
// either side is shorter than kSide. It is cleared first so that a failure leaves no earlier
// picture in it.
std::string SdlPictureDecoder::decodeThumbnail(std::string_view bytes,
                                               PictureThumbnail& thumbnail) const {
  // Every row is decoded whatever the size; a small one is cheap to keep.
  constexpr int kSide = PictureThumbnail::kSide;
  thumbnail.argb.clear();
  DecodedPicture decoded = decodePicture(bytes, {kSide, kSide}, wholeAtOnce_);
  if (!decoded.surface) return decoded.error.empty() ? "it cannot be decoded" : decoded.error;
  const SDL_Surface& s = *decoded.surface;
  // A picture smaller than the thumbnail decodes at its own size and gets none.
  if (s.w == kSide && s.h == kSide) {
    thumbnail.argb.resize(static_cast<std::size_t>(kSide) * kSide);
    // Copied row by row, because the surface's pitch may be wider than kSide pixels while the
    // thumbnail's rows are packed.
    for (int y = 0; y < kSide; ++y) {
      std::memcpy(
          thumbnail.argb.data() + static_cast<std::size_t>(y) * kSide,
          static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch,
          kSide * sizeof(std::uint32_t));
    }
  }
  return {};
}

}  // namespace engine::sdl
