/*
 * Wraps OpenGL ES objects in owners that delete them, and sends uploads, state changes and draws
 * through them. Ownership rests on `Object`, which records the number of the context it was made
 * in; `ForgetContext` raises that number, so older objects are no longer deleted. OpenGL acts on
 * whatever is bound, so the methods bind their object before touching it, while setting a uniform
 * relies on a prior `Use`. Draws through `VertexArray` also feed the frame's statistics.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace fb::gl {
namespace {

// Starting at 1 keeps a default `Object`, whose context is 0, from ever counting as live.
int currentContext = 1;

// The version has to be the first thing in a shader, so this text goes before the source. Shadow
// samplers have no default precision in this language and would not compile without one.
constexpr std::string_view kShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";

Object Compile(GLenum kind, std::string_view source) {
    // Owning the shader from the start means it is deleted when the error below is thrown.
    Object shader(glCreateShader(kind), [](unsigned name) { glDeleteShader(name); });
    const std::array texts{kShaderPreamble.data(), source.data()};
    // String views need not end in a zero, so the lengths are passed along.
    const std::array lengths{static_cast<GLint>(kShaderPreamble.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader.Name(), texts.size(), texts.data(), lengths.data());
    glCompileShader(shader.Name());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader.Name(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

GLenum PixelFormat(Texture::Format format) { return format == Texture::Format::Red ? GL_RED : GL_RGBA; }

void Count(int corners, int instances) {
    ++FrameStats().drawCalls;
    // 36 corners drawn for 10 instances count as 120 triangles.
    FrameStats().triangles += corners / 3 * instances;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

Stats& FrameStats() {
    static Stats stats;
    return stats;
}

// A name from the old context may belong to another object in the new one, so deleting it could
// destroy something still in use.
void ForgetContext() { ++currentContext; }

Object::Object(unsigned name, Deleter deleter) : _name(name), _deleter(deleter), _context(currentContext) {}

// The swap hands the old object to `other`, whose destructor deletes it. Through the move
// constructor, `other` receives the empty defaults and will delete nothing.
Object& Object::operator=(Object&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_deleter, other._deleter);
    std::swap(_context, other._context);
    return *this;
}

Object::~Object() {
    // An empty object has no deleter, and its context of 0 keeps it from being called.
    if (IsLive()) _deleter(_name);
}

bool Object::IsLive() const { return _context == currentContext; }

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram(), [](unsigned name) { glDeleteProgram(name); }) {
    // Both shader owners end with this constructor. OpenGL keeps an attached shader until its
    // program goes, so the linked program is unaffected.
    const Object vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const Object fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(_program.Name(), vertex.Name());
    glAttachShader(_program.Name(), fragment.Name());
    glLinkProgram(_program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(_program.Name(), message.size(), nullptr, message.data());
    // The program's own member is already built at this point, so it is deleted as the exception
    // leaves.
    throw std::runtime_error(fmt::format("Shaders do not link: {}", message.data()));
}

void Program::Use() const { glUseProgram(_program.Name()); }

// A name the linked program does not use has location -1, which OpenGL ignores, so setting a
// uniform that was optimised away does no harm.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_program.Name(), uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_program.Name(), uniform), value);
}

void Program::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(_program.Name(), uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(_program.Name(), uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(_program.Name(), uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    // glm and OpenGL both store matrices by column, so no transposing is asked for.
    glUniformMatrix4fv(glGetUniformLocation(_program.Name(), uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Buffer::Buffer(Kind kind, Usage usage)
    : _buffer(Generate(glGenBuffers), [](unsigned name) { glDeleteBuffers(1, &name); }), _kind(kind), _usage(usage) {}

void Buffer::Bind() const {
    glBindBuffer(_kind == Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, _buffer.Name());
}

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
    glBindVertexArray(0);  // Binding indices would otherwise change whichever array was drawn last.
    Bind();
    // The storage is replaced as a whole, so the size may differ from one upload to the next.
    glBufferData(_kind == Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER, bytes.size(), bytes.data(),
                 _usage == Usage::Fixed ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray()
    : _array(Generate(glGenVertexArrays), [](unsigned name) { glDeleteVertexArrays(1, &name); }) {}

void VertexArray::SetVertices(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes) {
    // A divisor of 0 advances the inputs with each vertex; the 1 used for instances advances them
    // once per copy.
    SetInputs(buffer, stride, 0, 0, attributes);
}

void VertexArray::SetInstances(const Buffer& buffer, std::size_t stride, std::size_t first,
                               std::initializer_list<Attribute> attributes) {
    SetInputs(buffer, stride, first, 1, attributes);
}

void VertexArray::SetInputs(const Buffer& buffer, std::size_t stride, std::size_t first, int divisor,
                            std::initializer_list<Attribute> attributes) {
    glBindVertexArray(_array.Name());
    // The attribute calls below record the buffer bound at that moment, so it must be bound before
    // them.
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        const bool isFloat = attribute.type == Attribute::Type::Float;
        glEnableVertexAttribArray(attribute.location);
        // Bytes are normalised, so 255 reaches the shader as 1. The start is counted in bytes:
        // item 3 with a stride of 80 and an offset of 16 begins at byte 256.
        glVertexAttribPointer(attribute.location, attribute.components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                              stride, reinterpret_cast<const void*>(first * stride + attribute.offset));
        glVertexAttribDivisor(attribute.location, divisor);
    }
}

void VertexArray::SetIndices(const Buffer& buffer) {
    // The index buffer binding is stored in the bound vertex array, so the array has to be bound
    // first.
    glBindVertexArray(_array.Name());
    buffer.Bind();
}

void VertexArray::Draw(int firstVertex, int vertexCount, int instances) const {
    glBindVertexArray(_array.Name());
    glDrawArraysInstanced(GL_TRIANGLES, firstVertex, vertexCount, instances);
    Count(vertexCount, instances);
}

void VertexArray::DrawIndexed(int firstIndex, int indexCount, int instances) const {
    glBindVertexArray(_array.Name());
    // The start is given in bytes: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    Count(indexCount, instances);
}

Texture::Texture(glm::ivec2 size, Format format, const std::uint8_t* pixels, bool mipmaps)
    : _texture(Generate(glGenTextures), [](unsigned name) { glDeleteTextures(1, &name); }),
      _size(size),
      _format(format),
      _mipmaps(mipmaps) {
    Bind();
    if (format == Format::Depth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        // With comparison on, a shadow sampler returns the result of testing against the stored
        // depth instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y, 0, PixelFormat(format),
                     GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The smaller levels are made in `Update`, so a mipmapped texture created without pixels is
    // incomplete until its first update.
    if (pixels) Update({0, 0}, size, pixels);
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* pixels) {
    // This binds to unit 0 and replaces whatever texture was there.
    Bind();
    // Rows are assumed to be padded to four bytes by default; a one-byte format 5 pixels wide
    // would then be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, PixelFormat(_format), GL_UNSIGNED_BYTE,
                    pixels);
    if (_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

Object MakeFramebuffer() {
    Object framebuffer(Generate(glGenFramebuffers), [](unsigned name) { glDeleteFramebuffers(1, &name); });
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

void SetState(Blend blend, Depth depth, bool cullBackFaces) {
    Switch(GL_BLEND, blend != Blend::Off);
    // The modes differ in how the incoming colour counts: 0.8 at alpha 0.5 adds 0.4 in `Alpha` and
    // the full 0.8 in `Premultiplied`. Alpha itself accumulates as coverage in both, so 0.5 over
    // 0.5 gives 0.75.
    glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Accepting equal depth lets a surface drawn again at the same place pass.
    glDepthFunc(GL_LEQUAL);
    // The mask also governs clearing: a depth clear has no effect until a state with
    // `TestAndWrite` is set.
    glDepthMask(depth == Depth::TestAndWrite);
    CullBackFaces(cullBackFaces);
    glFrontFace(GL_CW);  // The world is left-handed.
}

void CullBackFaces(bool isCulling) { Switch(GL_CULL_FACE, isCulling); }

}  // namespace fb::gl
