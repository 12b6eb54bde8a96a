/*
 * Turns a C++ call into a call of a static Java method. The three public calls differ only in the
 * result type and in the small function they hand to `run`, which finds the thread's environment,
 * looks up class and method, converts the arguments and then invokes that function. Nothing is
 * cached, so each call repeats the lookups. Every step that can throw is followed by a check that
 * clears the exception, and a failure comes back as the empty value of the result type.
 */
#include "host/jni/JavaClass.h"

#include "host/jni/JavaStrings.h"

namespace cardhall {
namespace {

constexpr std::string_view kVoid = "V", kInt = "I", kText = "Ljava/lang/String;";

/// This thread's environment; a thread that Java does not know yet is attached.
JNIEnv* environmentOf(JavaVM& vm) {
    void* env = nullptr;
    // Attached as a daemon, the thread does not hold up the shutdown of the Java machine. If
    // attaching fails, `env` stays null and `run` gives up.
    if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) vm.AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

// Builds the JNI signature from the C++ types alone: a text and an int with no result give
// "(Ljava/lang/String;I)V". Java must declare exactly these types in this order, or the lookup
// fails.
std::string signatureOf(const JavaClass::Arguments& arguments, std::string_view resultType) {
    std::string signature = "(";
    for (const auto& argument : arguments) signature += std::holds_alternative<int>(argument) ? kInt : kText;
    return signature.append(")").append(resultType);
}

jvalue toJava(JNIEnv& env, const JavaClass::Argument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = newJavaString(env, std::get<std::string_view>(argument))};
}

}  // namespace

template <class Result, class Invoke>
Result JavaClass::run(const char* method, const Arguments& arguments, std::string_view resultType,
                      Invoke invoke) const {
    JNIEnv* env = environmentOf(vm_);
    if (!env) return {};
    // Frees the class and the argument strings at the end of each call. A native thread that never
    // returns to Java would otherwise pile them up.
    const LocalFrame frame(*env);

    Call prepared{*env, env->FindClass(path_.c_str())};
    // Checked before going on, as most JNI functions must not be called while an exception is
    // pending.
    if (clearException(*env)) return {};
    prepared.method =
        env->GetStaticMethodID(prepared.type, method, signatureOf(arguments, resultType).c_str());
    if (clearException(*env)) return {};
    for (const Argument& argument : arguments) prepared.arguments.push_back(toJava(*env, argument));
    // Runs while the frame is still open, so `callText` can copy its Java string before the
    // reference is released.
    return invoke(prepared);
}

bool JavaClass::call(const char* method, const Arguments& arguments) const {
    return run<bool>(method, arguments, kVoid, [](const Call& java) {
        java.env.CallStaticVoidMethodA(java.type, java.method, java.arguments.data());
        return !clearException(java.env);
    });
}

// A Java method that really returns 0 cannot be told from a failed call.
int JavaClass::callInt(const char* method, const Arguments& arguments) const {
    return run<int>(method, arguments, kInt, [](const Call& java) {
        const int result = java.env.CallStaticIntMethodA(java.type, java.method, java.arguments.data());
        return clearException(java.env) ? 0 : result;
    });
}

std::string JavaClass::callText(const char* method, const Arguments& arguments) const {
    return run<std::string>(method, arguments, kText, [](const Call& java) {
        const jobject result =
            java.env.CallStaticObjectMethodA(java.type, java.method, java.arguments.data());
        // A null result gives the empty text too, through `jstringToChar`.
        return clearException(java.env) ? "" : jstringToChar(java.env, static_cast<jstring>(result));
    });
}

}  // namespace cardhall
