/// The game's music and its numbered effects. Nothing starts while muted or just back from the background.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Core.h"

namespace cardhall {

enum class Effect {
    // Spoken at the card table.
    SayRaise = 0,
    SayCompare = 1,
    SayCall1 = 2,
    SayCall2 = 3,
    SayCall3 = 4,
    SayFold = 5,
    SayReady = 6,
    SayLook = 7,
    SayAllIn = 8,

    AddChip = 9,
    Alarm = 10,
    CompareStart = 11,
    CompareLost = 12,
    CompareFire = 13,
    CompareLightning = 14,
    CompareWon = 15,
    Deal = 16,
    Egg = 17,
    Flip = 18,  ///< a card, a tab or a page
    CollectChips = 19,
    Fold = 20,
    BigHand = 21,
    ReceiveGift = 22,
    CoinShower = 23,
    Win = 24,
    Click = 25,
    Point = 26,
    SlotEnd = 27,
    SlotReelStop = 28,
    SlotRun = 29,
    SlotStart = 30,
    WheelRun = 31,
    FaceBomb = 32,
    FaceCheers = 33,
    FaceEgg = 34,
    FaceFlower = 35,
    FaceKiss = 36,
    FaceBrick = 37,
    Bicycle = 38,
    Motorcycle = 39,
    Car = 40,
    Look = 41,
    Kick = 42,

    // Spoken, from here on.
    SayTakeBank = 43,
    SayPassBank = 44,
    SayGetOut = 45,
    SayNiuFirst = 46,  ///< the fourteen hands of the points game
    SayNiuLast = 59,
    SayFlower = 60,
    SayCheers = 61,
    SayKiss = 62,
    SayBomb = 63,
    SayEgg = 64,
    SayBrick = 65,
    SayPlaceBets = 66,
};

namespace Sound {

inline constexpr std::string_view kLobbyMusic = "MyRes/Sound/bg.mp3";
inline constexpr std::string_view kTableMusic = "MyRes/Sound/bg1.mp3";

bool canPlay();

void PlayBgSound(std::string_view file);
void StopBgSound();

void playEffect(std::string_view file, bool loop = false);
/// A spoken effect has a man's voice for `sex` 1 and a woman's otherwise.
void playGameEffect(Effect effect, int sex = 0);

/// The files of which playGameEffect() picks one; none for a number that is no effect.
std::vector<std::string> recordingsOf(Effect effect, int sex);

}  // namespace Sound
}  // namespace cardhall
