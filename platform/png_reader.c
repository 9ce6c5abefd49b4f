/* The PNG decoder proper: libpng's full reading API, its errors caught by setjmp in each entry
   point and turned into a status and a message. */
#include "platform/png_reader.h"

#include <png.h>
#include <stdlib.h>
#include <string.h>

struct ZwPngReader {
  png_structp png;
  png_infop info;
  const unsigned char* bytes; /* the memory source, or null when reading `file` */
  size_t size;
  size_t offset;
  FILE* file;
  png_uint_32 height;
  size_t rowBytes;
  int passes; /* 7 for an interlaced file, else 1 */
  char message[160];
};

static void setMessage(ZwPngReader* reader, const char* message) {
  snprintf(reader->message, sizeof reader->message, "%s", message);
}

static void onError(png_structp png, png_const_charp message) {
  setMessage((ZwPngReader*)png_get_error_ptr(png), message);
  png_longjmp(png, 1);
}

/* Warnings (a bad checksum in an ancillary chunk, say) leave the picture intact; the game keeps
   quiet about them. */
static void onWarning(png_structp png, png_const_charp message) {
  (void)png;
  (void)message;
}

static void readFromMemory(png_structp png, png_bytep out, size_t length) {
  ZwPngReader* reader = (ZwPngReader*)png_get_io_ptr(png);
  if (reader->size - reader->offset < length) png_error(png, "file cut short");
  memcpy(out, reader->bytes + reader->offset, length);
  reader->offset += length;
}

static void readFromFile(png_structp png, png_bytep out, size_t length) {
  ZwPngReader* reader = (ZwPngReader*)png_get_io_ptr(png);
  if (fread(out, 1, length, reader->file) != length) {
    png_error(png, ferror(reader->file) ? "read error" : "file cut short");
  }
}

static ZwPngReader* openReader(const unsigned char* bytes, size_t size, FILE* file) {
  ZwPngReader* reader = (ZwPngReader*)calloc(1, sizeof *reader);
  if (!reader) return NULL;
  reader->bytes = bytes;
  reader->size = size;
  reader->file = file;
  setMessage(reader, "unknown error");
  reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader, onError, onWarning);
  if (reader->png) reader->info = png_create_info_struct(reader->png);
  if (!reader->info) {
    zwPngClose(reader);
    return NULL;
  }
  png_set_read_fn(reader->png, reader, file ? readFromFile : readFromMemory);
  /* The picture is taken as stored: of the optional chunks only tRNS matters. The others are
     skipped unread: the colour chunks describe conversions for a screen, which the game never
     does, and a skipped chunk costs no memory whatever length it claims (libpng would otherwise
     allocate a text chunk's claimed length, up to 2 GB, before reading it). libpng reads the
     list as names of five bytes each, the fifth a zero. */
  static const png_byte kSkippedChunks[][5] = {
      "gAMA", "sRGB", "iCCP", "cHRM", "tEXt", "zTXt", "iTXt", "bKGD", "eXIf",
      "hIST", "oFFs", "pCAL", "pHYs", "sBIT", "sCAL", "sPLT", "tIME"};
  png_set_keep_unknown_chunks(reader->png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks[0],
                              (int)(sizeof kSkippedChunks / sizeof kSkippedChunks[0]));
  return reader;
}

ZwPngReader* zwPngOpenMemory(const unsigned char* bytes, size_t size) {
  return openReader(bytes, size, NULL);
}

ZwPngReader* zwPngOpenFile(FILE* file) { return openReader(NULL, 0, file); }

void zwPngClose(ZwPngReader* reader) {
  if (!reader) return;
  if (reader->png) png_destroy_read_struct(&reader->png, reader->info ? &reader->info : NULL, NULL);
  free(reader);
}

const char* zwPngMessage(const ZwPngReader* reader) { return reader->message; }

int zwPngReadHeader(ZwPngReader* reader, unsigned maxSide, ZwPngHeader* header) {
  png_structp png = reader->png;
  png_infop info = reader->info;
  if (setjmp(png_jmpbuf(png))) return ZW_PNG_BROKEN;

  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width > maxSide || height > maxSide) return ZW_PNG_TOO_LARGE;
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  const int hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  /* Everything becomes RGBA at 8 bits a channel, or 16 for a 16-bit file, whose reduction to
     8 bits is left to the caller (it must still see which pixels were exactly black). */
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (hasTransparency) png_set_tRNS_to_alpha(png);
  if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
    png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  }
  reader->passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  const int bytesPerSample = depth == 16 ? 2 : 1;
  reader->height = height;
  reader->rowBytes = png_get_rowbytes(png, info);
  if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8 * bytesPerSample ||
      reader->rowBytes != (size_t)width * 4 * (size_t)bytesPerSample) {
    setMessage(reader, "unexpected pixel layout after conversion");
    return ZW_PNG_BROKEN;
  }
  header->width = width;
  header->height = height;
  header->bytesPerSample = bytesPerSample;
  header->hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;
  return ZW_PNG_OK;
}

int zwPngReadPixels(ZwPngReader* reader, unsigned char* pixels, size_t size) {
  if (reader->rowBytes == 0 || size / reader->rowBytes != reader->height ||
      size % reader->rowBytes != 0) {
    setMessage(reader, "pixel buffer of the wrong size");
    return ZW_PNG_BROKEN;
  }
  png_structp png = reader->png;
  if (setjmp(png_jmpbuf(png))) return ZW_PNG_BROKEN;
  /* Each pass of an interlaced file adds its pixels to the rows already read. */
  for (int pass = 0; pass < reader->passes; ++pass) {
    for (png_uint_32 row = 0; row < reader->height; ++row) {
      png_read_row(png, pixels + (size_t)row * reader->rowBytes, NULL);
    }
  }
  png_read_end(png, NULL);
  return ZW_PNG_OK;
}
