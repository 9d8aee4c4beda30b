#pragma once
// A linked GL program from vertex and fragment source. A failed compile or
// link leaves it invalid with the driver's log in error().
#include <epoxy/gl.h>

#include <string>

namespace sf::gl {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint Compile(GLenum type, const char* source);

    GLuint program_ = 0;
    std::string error_;
};

}  // namespace sf::gl
