#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

/// Owners of OpenGL objects. All of them need the window's context, so they are made on first drawing and never
/// when the game runs headless. One that outlives its context lets go of its object silently.
namespace fb::gl {

/// What one frame cost.
struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Counts every draw made through `VertexArray`. The render system clears it at the start of a frame.
Stats& FrameStats();

/// Announces that the context is about to go, and with it every object made so far.
void ForgetContext();

/// The name of one GL object, deleted with its owner.
class Object {
public:
    using Deleter = void (*)(unsigned);

    Object() = default;
    Object(unsigned name, Deleter deleter);
    Object(Object&& other) noexcept { *this = std::move(other); }
    Object& operator=(Object&& other) noexcept;
    ~Object();

    unsigned Name() const { return _name; }
    /// False when empty, or when its context has gone.
    bool IsLive() const;

private:
    unsigned _name = 0;
    Deleter _deleter = nullptr;
    int _context = 0;
};

/// A linked pair of shaders. The sources leave out the version line and the default precisions.
class Program {
public:
    /// Throws with the driver's message when a shader does not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// These set a uniform of the program, which must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    Object _program;
};

/// Vertices, instances or 32-bit indices in video memory.
class Buffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Fixed, EveryFrame };

    explicit Buffer(Kind kind = Kind::Vertices, Usage usage = Usage::EveryFrame);

    /// Replaces the contents with those of a vector, array or span.
    template <class Range>
    void Upload(const Range& items) {
        UploadBytes(std::as_bytes(std::span(items)));
    }
    void Bind() const;
    bool IsLive() const { return _buffer.IsLive(); }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    Object _buffer;
    Kind _kind;
    Usage _usage;
};

/// One input of a vertex shader and where it lies in a vertex.
struct Attribute {
    enum class Type { Float, NormalizedByte };

    int location = 0;
    int components = 0;
    std::size_t offset = 0;
    Type type = Type::Float;
};

/// Says which buffers feed a shader's inputs, and draws triangles from them.
class VertexArray {
public:
    VertexArray();

    void SetVertices(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes);
    /// Inputs that advance once for each instance, starting at item `first` of the buffer.
    void SetInstances(const Buffer& buffer, std::size_t stride, std::size_t first,
                      std::initializer_list<Attribute> attributes);
    void SetIndices(const Buffer& buffer);

    void Draw(int firstVertex, int vertexCount, int instances = 1) const;
    void DrawIndexed(int firstIndex, int indexCount, int instances = 1) const;

private:
    void SetInputs(const Buffer& buffer, std::size_t stride, std::size_t first, int divisor,
                   std::initializer_list<Attribute> attributes);

    Object _array;
};

/// A smoothly filtered picture in video memory, clamped at its edges. The first row of pixels lies at v = 0.
class Texture {
public:
    enum class Format { Red, Rgba, Depth };

    /// `pixels` are tightly packed bytes, or null to leave the contents undefined.
    Texture(glm::ivec2 size, Format format, const std::uint8_t* pixels = nullptr, bool mipmaps = false);

    void Update(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* pixels);
    void Bind(int unit = 0) const;
    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _texture.Name(); }
    bool IsLive() const { return _texture.IsLive(); }

private:
    Object _texture;
    glm::ivec2 _size;
    Format _format;
    bool _mipmaps;
};

/// A new, empty framebuffer, left bound.
Object MakeFramebuffer();

enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };

/// Every pass sets all that it relies on, and restores nothing.
void SetState(Blend blend, Depth depth, bool cullBackFaces = false);
/// Changes what `SetState` set about back faces alone.
void CullBackFaces(bool isCulling);

}  // namespace fb::gl
