/*
 * Keeps the volumes, the vibration and the quiet mode in step between the model, the stored
 * settings and the audio. `loadLocalSettings` fills the model from the store, and the dialog then
 * shows the model's values, so it has to run before the dialog is opened. Each change made in the
 * dialog is written to the model and saved at once; there is no button to confirm it.
 */
#include "ui/dialogs/Setting.h"

#include "core/GameModel.h"
#include "core/Host.h"
#include "core/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/base/Settings.h"
#include "engine/widgets/Slider.h"
#include "ui/widgets/RadioButton.h"

namespace cardhall {
namespace {

enum Tag { kMusic = 1, kEffects = 2, kVibrate = 20, kQuiet = 21, kClose = 23 };

/// The sliders' thumbs stay this far inside the track, and their lowest position is silence.
constexpr float kSliderInset = 0.04f;

// `position` and `apply` are member pointers, so one row ties a slider to its field in the model
// and its setter in the audio, and the same code serves both volumes.
struct Volume {
    Tag tag;
    const char* caption;
    float y;
    const char* key;
    double GameModel::*position;
    void (Audio::*apply)(double);
};

constexpr Volume kVolumes[] = {
    {kMusic, "背景音乐：", 380, "bgMusic", &GameModel::bgMusicVolume, &Audio::setMusicVolume},
    {kEffects, "游戏音效：", 290, "sound", &GameModel::effectVolume, &Audio::setEffectVolume},
};

void store(std::string_view key, double value) {
    settings().set(key, value);
    settings().flush();
}

void valueChanged(const Volume& volume, float position) {
    model().*volume.position = position;
    (audio().*volume.apply)(position - kSliderInset);
    store(volume.key, position);
}

}  // namespace

void loadLocalSettings() {
    // `isFirst` turns to 1 once the defaults are written, so they never replace the player's own
    // choice. The flush inside `store` comes last and covers the volumes as well.
    if (settings().getInt("isFirst") == 0) {
        for (const Volume& volume : kVolumes) settings().set(volume.key, 0.5);
        store("isFirst", 1);
    }
    GameModel& me = model();
    for (const Volume& volume : kVolumes) me.*volume.position = settings().getDouble(volume.key);
    me.quiet = settings().getInt("quiet") == 1;
    me.vibrate = settings().getInt("vibrate") == 1;
    audio().setMusicVolume(me.bgMusicVolume - 0.06);
    audio().setEffectVolume(me.effectVolume - kSliderInset);
}

Setting::Setting(Music music) : Popup(kStyle, commonPicture("bg3.png")), music_(music) {
    addTitle("MyRes/Common/Setting/tip.png");
    for (const Volume& volume : kVolumes) {
        addCaption(volume.caption, {120, volume.y});
        auto& slider = panel().add<Slider>({.at = {270, volume.y}, .anchor = kLeft, .tag = volume.tag},
                                           "MyRes/Common/Setting/progress-bg.png",
                                           "MyRes/Common/Setting/progress-fg.png",
                                           "MyRes/Common/Setting/progress-thumb.png");
        slider.setAllowedRange(kSliderInset, 1 - kSliderInset);
        slider.setValue(static_cast<float>(model().*volume.position));
        // The handler outlives this loop but may keep the reference, since `volume` is a row of
        // the constant table.
        slider.onChange({this, [&volume](float position) { valueChanged(volume, position); }});
    }
    addCaption("振动模式：", {120, 180});
    addCheckBox(kVibrate, 220, model().vibrate, {this, &Setting::vibrateCallback});
    addCaption("静音模式：", {430, 180});
    addCheckBox(kQuiet, 530, model().quiet, {this, &Setting::voiceCallback});
    addCaption("当前版本：" + model().verName, {120, 80});
    addCloseButton(kClose, {-1, -1});
}

void Setting::addCaption(std::string text, Point position) {
    panel().add<Label>({.at = position, .anchor = kLeft}, std::move(text), 30);
}

void Setting::addCheckBox(int tag, float x, bool on, Selector toggled) {
    // The box takes an index and not a truth value: 0 is the ticked picture, 1 the empty one.
    panel().add<RadioButton>({.at = {x, 180}, .anchor = kLeft, .tag = tag}, Size(214, 66),
                             "checkbox-select.png", "checkbox-unselect.png", on ? 0 : 1, std::move(toggled));
}

void Setting::vibrateCallback() {
    // The model's value is flipped without asking the box, so both must start out equal, which the
    // constructor sees to.
    model().vibrate = !model().vibrate;
    if (model().vibrate) host().setVibrate();
    store("vibrate", model().vibrate);
}

void Setting::voiceCallback() {
    model().quiet = !model().quiet;
    if (model().quiet) {
        // Music is only paused here, so leaving the quiet mode can resume it where it stopped. If
        // no piece has been loaded, there is nothing to resume, and the one for the lobby or the
        // table is started.
        audio().pauseMusic();
    } else if (!audio().music().empty()) {
        audio().resumeMusic();
    } else {
        Sound::PlayBgSound(music_ == Music::Lobby ? Sound::kLobbyMusic : Sound::kTableMusic);
    }
    store("quiet", model().quiet);
}

}  // namespace cardhall
