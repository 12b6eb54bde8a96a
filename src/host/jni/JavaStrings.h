/// Texts to and from Java. They go as true UTF-8 bytes, since JNI's own "modified" UTF-8 mangles emoji.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace cardhall {

/// Empty for null.
std::string jstringToChar(JNIEnv& env, jstring text);
/// A new local reference; null when Java is out of memory.
jstring newJavaString(JNIEnv& env, std::string_view text);

/// Clears a pending Java exception and tells whether there was one.
bool clearException(JNIEnv& env);

/// Releases, at its end, every local reference made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {
        if (!pushed_) clearException(env);
    }
    ~LocalFrame() {
        if (pushed_) env_.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 32;

    JNIEnv& env_;
    bool pushed_;
};

}  // namespace cardhall
