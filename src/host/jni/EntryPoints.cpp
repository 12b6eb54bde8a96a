/// What Java calls in the game, from any of its threads.

#include <jni.h>

#include "core/MiscValue.h"
#include "core/Routes.h"
#include "engine/scene/Director.h"
#include "host/jni/JavaHost.h"
#include "host/jni/JavaStrings.h"

using namespace cardhall;

extern "C" {

// Java runs this on loading the library. The host keeps the `JavaVM`, which is good on every
// thread, where a `JNIEnv` belongs to one. The version returned is the same one that
// `environmentOf` in JavaClass.cpp asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    installHost<JavaHost>(*vm);
    return JNI_VERSION_1_6;
}

// Java finds this function by its name, which spells out package, class and method. Renaming
// either side alone breaks the link, and that shows only when Java makes the call.
JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetWifi(JNIEnv*, jclass, jint level) {
    miscValue().wifi = level;
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetSignal(JNIEnv*, jclass, jint level) {
    miscValue().mobile = level;
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetBattery(JNIEnv*, jclass, jint level) {
    miscValue().battery = level;
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetTime(JNIEnv*, jclass, jint hour, jint minute) {
    miscValue().hour = hour;
    miscValue().min = minute;
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetAvatar(JNIEnv*, jclass, jint state) {
    miscValue().avatar = state;
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetPLogin(JNIEnv*, jclass, jint state) {
    miscValue().plogin = state;
}

// The text is copied into a C++ string before this returns, because the `token` reference ends
// with the call. A null token stores the empty text.
JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetPToken(JNIEnv* env, jclass, jstring token) {
    miscValue().ptoken.store(jstringToChar(*env, token));
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetPUid(JNIEnv* env, jclass, jstring uid) {
    miscValue().puid.store(jstringToChar(*env, uid));
}

JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeSetPName(JNIEnv* env, jclass, jstring name) {
    MiscValue& values = miscValue();
    values.pname.store(jstringToChar(*env, name));
    // State and uid come from earlier calls, so the line shows the whole login only if Java sets
    // the name last.
    logInfo("partner login state[{}] uid[{}] name[{}]", values.plogin.load(), values.puid.load(),
            values.pname.load());
}

/// The player switches to another account.
JNIEXPORT void JNICALL Java_com_rovane_tfq_GameBridge_nativeExchangeLogin(JNIEnv*, jclass) {
    // Posted to the director rather than run here, since the caller may be on a thread of Java's
    // own.
    director().post([] { routes().restartLogin(); });
}

}  // extern "C"
