/// Calls the static methods of one Java class, each looked up by its name and the types of the call.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cardhall {

/// A class or method that is missing, or a method that throws, gives false, 0 or the empty text, and
/// leaves no exception pending.
class JavaClass {
public:
    using Argument = std::variant<int, std::string_view>;
    using Arguments = std::vector<Argument>;

    /// `path` is written with slashes: "java/lang/System".
    JavaClass(JavaVM& vm, std::string path) : vm_(vm), path_(std::move(path)) {}

    bool call(const char* method, const Arguments& arguments = {}) const;
    int callInt(const char* method, const Arguments& arguments = {}) const;
    std::string callText(const char* method, const Arguments& arguments = {}) const;

private:
    struct Call {
        JNIEnv& env;
        jclass type;
        jmethodID method;
        std::vector<jvalue> arguments;
    };

    template <class Result, class Invoke>
    Result run(const char* method, const Arguments& arguments, std::string_view resultType,
               Invoke invoke) const;

    JavaVM& vm_;
    std::string path_;
};

}  // namespace cardhall
