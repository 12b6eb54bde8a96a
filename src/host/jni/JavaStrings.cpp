/*
 * Carries texts across as byte arrays, letting Java's own String class encode and decode them with
 * a named charset. Each step that may throw is followed by `clearException`, so a failure ends as
 * an empty text or a null and the caller can go on using JNI.
 */
#include "host/jni/JavaStrings.h"

namespace cardhall {

bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

std::string jstringToChar(JNIEnv& env, jstring text) {
    if (!text) return {};
    // Opened after `text` was made, so it releases only the references made here and leaves the
    // caller's own alone.
    const LocalFrame frame(env);
    const jstring charset = env.NewStringUTF("UTF-8");
    if (clearException(env)) return {};
    const jmethodID getBytes =
        env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
    if (clearException(env)) return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string copy(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

// Opens no frame, as that would release the result too. The helper references last until the
// caller's frame ends.
jstring newJavaString(JNIEnv& env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(length);
    const jstring charset = bytes ? env.NewStringUTF("UTF-8") : nullptr;
    // Covers both allocations: if the array failed, `charset` was never tried and the exception is
    // still pending.
    if (clearException(env)) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    // The charset name is itself a String, so its class serves without a lookup by name.
    const jclass type = env.GetObjectClass(charset);
    const jobject made =
        env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
    return clearException(env) ? nullptr : static_cast<jstring>(made);
}

}  // namespace cardhall
