/* Decoding a PNG into RGBA with libpng's full reading API. libpng reports errors by longjmp, so
   every call into it is made from png_reader.c, plain C, where no frame has a destructor that a
   jump could skip. Callable from C++. */
#pragma once

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZwPngReader ZwPngReader;

typedef struct ZwPngHeader {
  unsigned width;
  unsigned height;
  int bytesPerSample; /* 1, or 2 for a 16-bit file: samples are then big-endian */
  int hasAlpha;       /* the file has an alpha channel or a transparency (tRNS) chunk */
} ZwPngHeader;

enum { ZW_PNG_OK = 0, ZW_PNG_BROKEN = 1, ZW_PNG_TOO_LARGE = 2 };

/* A reader over bytes in memory, which must outlive it, or over a file opened for reading,
   which stays the caller's. Null when out of memory. */
ZwPngReader* zwPngOpenMemory(const unsigned char* bytes, size_t size);
ZwPngReader* zwPngOpenFile(FILE* file);
void zwPngClose(ZwPngReader* reader);

/* Reads the header and sets up the conversion to RGBA, with neither gamma nor colour
   conversion. ZW_PNG_TOO_LARGE when a side exceeds maxSide, before any pixel memory is taken. */
int zwPngReadHeader(ZwPngReader* reader, unsigned maxSide, ZwPngHeader* header);

/* Reads every pixel, interlaced or not, as RGBA rows of bytesPerSample bytes a channel into
   `pixels`, which must hold exactly width * height * 4 * bytesPerSample bytes; then checks the
   rest of the file up to its end chunk. */
int zwPngReadPixels(ZwPngReader* reader, unsigned char* pixels, size_t size);

/* What went wrong with the last call that failed. */
const char* zwPngMessage(const ZwPngReader* reader);

#ifdef __cplusplus
}
#endif
