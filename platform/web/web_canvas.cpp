// WebGL drawing. What keeps the pixels exact:
// - the context has no alpha channel, so the page never shows through translucent pixels, and
//   uploads are never premultiplied (WebGL's default);
// - cells drawn at their own size on whole pixels are sampled NEAREST at texel centres, so each
//   texel lands on its pixel unchanged; only stretched or scaled cells are smoothed (LINEAR);
// - blending is source x alpha + destination x (1 - alpha), with the canvas's 8-bit alpha.
#include "platform/web/web_canvas.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/font.h"
#include "platform/resource_error.h"

namespace zw {

namespace {

// Turns canvas pixels, with y pointing down, into clip space, with y pointing up. On a canvas 600
// wide and high, (0, 0) becomes (-1, 1) and (300, 300) becomes (0, 0).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 colour;
uniform vec2 screen;
varying vec2 uv;
varying vec4 tint;
void main() {
  uv = texCoord;
  tint = colour;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
})";

// Multiplying by the tint lets white texels take on the drawing colour exactly, which is how text
// and rectangles get theirs, while each texel's own alpha still counts.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
varying vec2 uv;
varying vec4 tint;
void main() {
  gl_FragColor = texture2D(image, uv) * tint;
})";

constexpr int kGlyphCount = font::kLastCode - font::kFirstCode + 1;
// The index just past the last glyph: the solid cell that drawRect stretches, so that rectangles
// and text share one texture and can share a batch.
constexpr int kWhiteCell = kGlyphCount;

unsigned compileShader(unsigned kind, const char* source) {
  const unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw ResourceError(std::string("the browser's WebGL cannot compile a shader: ") + log);
  }
  return shader;
}

// The glyphs side by side, white where there is ink, then one white cell.
std::unique_ptr<Image> makeFontImage() {
  const int width = (kGlyphCount + 1) * font::kGlyphWidth;
  const int height = font::kGlyphHeight;
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 0);
  auto paint = [&](int x, int y) {
    std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
    p[0] = p[1] = p[2] = p[3] = 255;
  };
  for (int code = font::kFirstCode; code <= font::kLastCode; ++code) {
    const font::Glyph* glyph = font::glyph(static_cast<unsigned char>(code));
    // A code without a glyph leaves its cell transparent but keeps its place, so a cell's index
    // stays code - kFirstCode.
    if (!glyph) continue;
    const int left = (code - font::kFirstCode) * font::kGlyphWidth;
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < font::kGlyphWidth; ++col) {
        // The highest of the eight bits is the leftmost pixel: a row of 0x80 paints column 0
        // alone.
        if (((*glyph)[row] >> (7 - col)) & 1) paint(left + col, row);
      }
    }
  }
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < font::kGlyphWidth; ++col)
      paint(kWhiteCell * font::kGlyphWidth + col, row);
  }
  return std::make_unique<Image>(width, height, std::move(pixels), font::kGlyphWidth, height, 0,
                                 kGlyphCount + 1);
}

// Leaves the new texture bound, which does no harm to drawing because flush binds the batch's
// texture again. GlTexture takes the name as soon as it exists, so the name is deleted if
// something later throws.
GlTexture uploadTexture(int width, int height, const std::vector<std::uint8_t>& pixels,
                        GLint filter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  GlTexture texture(name);
  glBindTexture(GL_TEXTURE_2D, name);
  // WebGL 1 takes sizes that are not powers of two when wrapping is clamped and there are no
  // mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  return texture;
}

}  // namespace

GlTexture::~GlTexture() {
  if (name_ != 0) glDeleteTextures(1, &name_);
}

// Deletes the texture held so far and leaves the other object with name 0, so that each texture is
// deleted once. atlasFor relies on this when it rebuilds an atlas.
GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  if (this != &other) {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = other.name_;
    other.name_ = 0;
  }
  return *this;
}

// Sets up all the GL state that drawing relies on once: program, vertex layout, viewport and
// blending. Later code changes only the bound texture, the buffer's contents and, for a moment,
// the framebuffer, so anything that alters other state must put it back.
WebCanvas::WebCanvas(int width, int height) {
  emscripten_set_canvas_element_size("#canvas", width, height);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.majorVersion = 1;
  // The context lives as long as the page: the last frame (the end screen) stays on show.
  context_ = emscripten_webgl_create_context("#canvas", &attributes);
  if (context_ <= 0) throw ResourceError("this browser offers no WebGL");
  // Every GL call below acts on the current context, so this has to come first.
  emscripten_webgl_make_context_current(context_);

  program_ = glCreateProgram();
  glAttachShader(program_, compileShader(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program_, compileShader(GL_FRAGMENT_SHADER, kFragmentShader));
  // Attribute locations take effect only when the program is linked. The numbers must match those
  // given to glVertexAttribPointer below.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "texCoord");
  glBindAttribLocation(program_, 2, "colour");
  glLinkProgram(program_);
  glUseProgram(program_);
  // Needs the program to be in use. It is set only here, so the shader's scale is tied to the size
  // given to this constructor.
  glUniform2f(glGetUniformLocation(program_, "screen"), float(width), float(height));

  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // The attribute pointers remember the buffer bound now, so flush can refill that buffer without
  // describing the layout again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  // Normalised: a byte from 0 to 255 reaches the shader as 0.0 to 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, red)));

  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  // The canvas has no alpha of its own: destination alpha is left alone.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

  fontImage_ = makeFontImage();
}

// Atlases are made on first use and found by the image's address. An address can be reused after
// an image is gone, so the entry also watches the image's lifetime and is rebuilt once that has
// expired. Each cell gets a border one texel wide, so that smoothing at its edge never mixes in a
// neighbouring cell.
WebCanvas::Atlas& WebCanvas::atlasFor(const Image& image) {
  Atlas& atlas = atlases_[&image];
  if (!atlas.image.expired()) return atlas;
  flush();  // the batch may name a texture of the image that lived here before
  const int cellWidth = image.cellWidth(), cellHeight = image.cellHeight();
  const int paddedWidth = cellWidth + 2, paddedHeight = cellHeight + 2;
  atlas.image = image.lifetime();
  // At least 1, as this is a divisor below, and no more than the cell count, so no column stays
  // empty. A sheet 256 wide with 20 cells of 32 x 32 gives 8 per row and 3 rows, hence an atlas of
  // 272 x 102.
  atlas.cellsPerRow = std::clamp(image.width() / cellWidth, 1, image.cellCount());
  const int rows = (image.cellCount() + atlas.cellsPerRow - 1) / atlas.cellsPerRow;
  atlas.width = atlas.cellsPerRow * paddedWidth;
  atlas.height = rows * paddedHeight;
  std::vector<std::uint8_t> pixels(std::size_t(atlas.width) * atlas.height * 4, 0);
  for (int cell = 0; cell < image.cellCount(); ++cell) {
    const int left = (cell % atlas.cellsPerRow) * paddedWidth;
    const int top = (cell / atlas.cellsPerRow) * paddedHeight;
    // Runs one step beyond the cell on both sides, from -1 to cellHeight inclusive, to fill the
    // border too.
    for (int y = -1; y <= cellHeight; ++y) {
      for (int x = -1; x <= cellWidth; ++x) {
        // The border repeats the cell's edge, as clamping at a texture's edge would.
        const int sx = std::clamp(x, 0, cellWidth - 1), sy = std::clamp(y, 0, cellHeight - 1);
        const std::uint8_t* from =
            &image.rgba()[image.cellRowStart(cell, sy) + std::size_t(sx) * 4];
        std::uint8_t* to = &pixels[(std::size_t(top + 1 + y) * atlas.width + left + 1 + x) * 4];
        std::copy(from, from + 4, to);
      }
    }
  }
  // The filter belongs to the texture in WebGL 1, so the same pixels are uploaded twice rather
  // than switching the filter between quads of one batch.
  atlas.sharp = uploadTexture(atlas.width, atlas.height, pixels, GL_NEAREST);
  atlas.smooth = uploadTexture(atlas.width, atlas.height, pixels, GL_LINEAR);
  return atlas;
}

// Finds the cell in the atlas, past its border. With 32 x 32 cells, 8 per row, cell 10 is in
// column 2 of row 1, so its texels start at (2 x 34 + 1, 1 x 34 + 1) = (69, 35).
void WebCanvas::drawCell(const Image& image, const Atlas& atlas, int cell, bool smoothed, float x,
                         float y, float width, float height) {
  const int column = cell % atlas.cellsPerRow;
  const int row = cell / atlas.cellsPerRow;
  const float left = float(column * (image.cellWidth() + 2) + 1);
  const float top = float(row * (image.cellHeight() + 2) + 1);
  const float w = float(atlas.width), h = float(atlas.height);
  addQuad(smoothed ? atlas.smooth.name() : atlas.sharp.name(), x, y, width, height, left / w,
          top / h, (left + float(image.cellWidth())) / w, (top + float(image.cellHeight())) / h);
}

// Queues a quad instead of drawing it. Colour and alpha are copied into its vertices, so changing
// them later does not affect quads already waiting.
void WebCanvas::addQuad(unsigned texture, float x, float y, float width, float height, float u0,
                        float v0, float u1, float v1) {
  // A batch has one texture, so the waiting quads must be drawn with the old one before it is
  // replaced. This also keeps the drawing order.
  if (texture != batchTexture_) {
    flush();
    batchTexture_ = texture;
  }
  const Rgb c = drawColor();
  const auto red = std::uint8_t(c.red), green = std::uint8_t(c.green), blue = std::uint8_t(c.blue);
  const std::uint8_t alpha = alpha8();
  const Vertex topLeft{x, y, u0, v0, red, green, blue, alpha};
  const Vertex topRight{x + width, y, u1, v0, red, green, blue, alpha};
  const Vertex bottomLeft{x, y + height, u0, v1, red, green, blue, alpha};
  const Vertex bottomRight{x + width, y + height, u1, v1, red, green, blue, alpha};
  // Two triangles sharing the diagonal from top right to bottom left; six vertices, as no index
  // buffer is used.
  batch_.insert(batch_.end(), {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
}

void WebCanvas::flush() {
  // The clear goes before the batch, because cls emptied the batch and whatever waits now was
  // added after it.
  if (clearPending_) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    clearPending_ = false;
  }
  if (batch_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
  batch_.clear();
}

// Quads still waiting would be wiped anyway, so they are dropped undrawn; flush does the clearing.
void WebCanvas::cls() {
  batch_.clear();
  clearPending_ = true;
}

// Only hands over what is still waiting; the browser shows the canvas by itself once control
// returns to it.
void WebCanvas::flip() {
  flush();
  ++frames_;
}

// The scale applies to the size alone; x and y are already canvas pixels.
void WebCanvas::drawRect(float x, float y, float width, float height) {
  const Atlas& font = atlasFor(*fontImage_);
  drawCell(*fontImage_, font, kWhiteCell, false, x, y, width * scaleX(), height * scaleY());
}

void WebCanvas::drawImage(const Image& image, float x, float y, int cell) {
  drawImageRect(image, x, y, float(image.cellWidth()), float(image.cellHeight()), cell);
}

void WebCanvas::drawImageRect(const Image& image, float x, float y, float width, float height,
                              int cell) {
  if (!image.hasCell(cell)) return;
  const float drawnWidth = width * scaleX(), drawnHeight = height * scaleY();
  // A 32 x 32 cell at scale 1 is drawn sharp at (10, 20), but smoothed at (10.5, 20) or at scale
  // 2.
  const bool pixelForPixel = drawnWidth == float(image.cellWidth()) &&
                             drawnHeight == float(image.cellHeight()) && x == std::floor(x) &&
                             y == std::floor(y);
  drawCell(image, atlasFor(image), cell, !pixelForPixel, x, y, drawnWidth, drawnHeight);
}

void WebCanvas::drawText(std::string_view text, float x, float y) {
  const Atlas& font = atlasFor(*fontImage_);
  const float advance = float(font::kGlyphWidth) * scaleX();
  const float height = float(font::kGlyphHeight) * scaleY();
  float pen = x;
  for (char ch : text) {
    // Plain char may be signed; without the cast, bytes from 128 up could turn into negative
    // codes.
    const auto code = static_cast<unsigned char>(ch);
    // Bytes without a glyph are not drawn and take no space.
    if (!font::glyph(code)) continue;
    // Big letters stay crisp pixel art.
    drawCell(*fontImage_, font, code - font::kFirstCode, false, pen, y, advance, height);
    pen += advance;
  }
}

// Reads an atlas back from the graphics card and undoes its layout, giving pixels arranged like
// image.rgba(). Pixels of the sheet that belong to no cell stay 0.
std::vector<std::uint8_t> WebCanvas::uploadedPixels(const Image& image, bool smoothed) {
  // Waiting quads are meant for the canvas, so they are drawn before another framebuffer is bound.
  flush();
  const Atlas& atlas = atlasFor(image);
  std::vector<std::uint8_t> texels(std::size_t(atlas.width) * atlas.height * 4);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         smoothed ? atlas.smooth.name() : atlas.sharp.name(), 0);
  glReadPixels(0, 0, atlas.width, atlas.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  // Framebuffer 0 is the canvas, so later drawing goes there again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);

  // Texture rows come back as uploaded (row 0 first), so no flip is needed.
  std::vector<std::uint8_t> pixels(image.rgba().size(), 0);
  const int cellWidth = image.cellWidth(), cellHeight = image.cellHeight();
  for (int cell = 0; cell < image.cellCount(); ++cell) {
    // The same place that drawCell computes; the border and atlas layout must stay in step in
    // atlasFor, drawCell and here.
    const int left = (cell % atlas.cellsPerRow) * (cellWidth + 2) + 1;
    const int top = (cell / atlas.cellsPerRow) * (cellHeight + 2) + 1;
    for (int y = 0; y < cellHeight; ++y) {
      const std::uint8_t* from = &texels[(std::size_t(top + y) * atlas.width + left) * 4];
      std::uint8_t* to = &pixels[image.cellRowStart(cell, y)];
      std::copy(from, from + std::size_t(cellWidth) * 4, to);
    }
  }
  return pixels;
}

}  // namespace zw
