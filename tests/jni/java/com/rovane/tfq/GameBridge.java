package com.rovane.tfq;

import java.util.Arrays;

/** The Java side for the bridge's tests. It notes each call, and has no notification methods. */
public final class GameBridge {
    private static final StringBuilder calls = new StringBuilder();

    static {
        System.load(System.getProperty("bridge.library"));
    }

    static native void nativeSetWifi(int level);
    static native void nativeSetSignal(int level);
    static native void nativeSetBattery(int level);
    static native void nativeSetTime(int hour, int minute);
    static native void nativeSetAvatar(int state);
    static native void nativeSetPLogin(int state);
    static native void nativeSetPToken(String token);
    static native void nativeSetPUid(String uid);
    static native void nativeSetPName(String name);
    static native void nativeExchangeLogin();

    public static String getPhoneDeviceType() { return "手机📱"; }
    public static String getPhoneMAC() { return "mac"; }
    public static String getPhoneIMEI() { return "imei"; }
    public static String getPhoneIMSI() { return "imsi"; }
    public static String getPhoneOSVersion() { return "os"; }
    public static String getApkInstallPath() { return "/app.apk"; }
    public static String getWiFiActive() { return "yes"; }
    public static String getVerName() { return "2.1"; }
    public static int getVerCode() { return 21; }
    public static String getChannelId() { return "channel"; }
    public static int getLoginSetting() { return 2; }
    public static String getLoginString() { return "Partner"; }
    public static int getGameServer() { return 1; }
    public static String getGamePath() { return "/game"; }
    public static String getAvatarFile(int uid) { return "file" + uid; }
    public static String getAvatarPath(int uid) { return "path" + uid; }
    public static String getAvatarShortPath(int uid) { return "short" + uid; }
    public static String getStringFromFile(String name) { return name.isEmpty() ? null : "of " + name; }
    public static int getAppMetaInt(String key) { return Integer.parseInt(key); }
    public static String getAppMetaStr(String key) { return key.substring(1); }

    public static void doLogin(int uid) { note("doLogin", uid); }
    public static void doPay(int type, String uid, String product, int amount, String extra, String key) {
        note("doPay", type, uid, product, amount, extra, key);
    }
    public static void weixinShare(String link, int target, String title, String text) {
        note("weixinShare", link, target, title, text);
    }
    public static void putStringToFile(String name, String text) { note("putStringToFile", name, text); }
    public static void showWebViewWindow(String url) { note("showWebViewWindow", url); }
    public static void openURL(String url) { note("openURL", url); }
    public static void showToast(String text, int duration) { note("showToast", text, duration); }
    public static void setVibrate() { note("setVibrate"); }
    public static void showAvatarDialog(int uid) { note("showAvatarDialog", uid); }
    public static void getWhichScene(String title) { note("getWhichScene", title); }
    public static void sendSMS(String number, String text) { note("sendSMS", number, text); }
    public static void setUrl(String url) { note("setUrl", url); }

    // For the tests alone.

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** Whether a text arrived as the characters meant, and not merely as something that travels back. */
    public static int isGreeting(String text) { return text.equals("你好\uD83D\uDE00\0!") ? 1 : 0; }

    public static void pushEverything() throws InterruptedException {
        Thread thread = new Thread(() -> {
            nativeSetWifi(3);
            nativeSetSignal(4);
            nativeSetBattery(55);
            nativeSetTime(23, 59);
            nativeSetAvatar(2);
            nativeSetPLogin(1);
            nativeSetPToken("secret-token");
            nativeSetPUid("");
            nativeSetPName("小明😀");
            nativeExchangeLogin();
        });
        thread.start();
        thread.join();
    }

    private static void note(String method, Object... arguments) {
        calls.append(method).append(Arrays.toString(arguments)).append('\n');
    }
}
