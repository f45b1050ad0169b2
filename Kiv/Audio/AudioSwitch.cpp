/*
 * Gates playback behind an on/off state kept in storage under each instance's key. Plays and fades
 * ask GetState, which reads the store once and then answers from memory, while ChangeState flips
 * that cached value and writes it back. Stop is not gated, so a source can still be silenced while
 * the switch is off.
 */
#include "Kiv/Audio/AudioSwitch.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Storage.h"
#include "Kiv/TweenLibrary.h"

namespace Kiv::Audio {

AudioSwitch::State AudioSwitch::GetState() {
    if (!loaded) {
        // The default of 0 means enabled, and so does any stored number other than 1.
        state = Storage::GetInt(key, 0) == static_cast<int32_t>(State::DISABLE) ? State::DISABLE : State::ENABLE;
        loaded = true;
    }
    return state;
}

void AudioSwitch::Play(Engine::SoundSource* source, double volume, double pitch) {
    if (source == nullptr || GetState() != State::ENABLE) return;
    if (volume > -1) source->volume = static_cast<float>(volume);
    if (pitch > -1) source->pitch = static_cast<float>(pitch);
    source->Play();
}

void AudioSwitch::Play(Node* parent, Engine::SoundSource* source) {
    if (source == nullptr || GetState() != State::ENABLE) return;
    source->gameObject->SetWorldPosition(parent->gameObject->WorldPosition());
    source->Play();
}

void AudioSwitch::Stop(Engine::SoundSource* source) {
    if (source != nullptr) source->Stop();
}

void AudioSwitch::Fade(Engine::SoundSource* source, double time, double start, double finish, FadeCallback callback,
                       bool play) {
    if (source == nullptr || GetState() != State::ENABLE) return;
    // Passing -1 twice leaves volume and pitch alone here, because the fade sets the starting
    // volume itself on the next line.
    if (play && !source->IsPlaying()) Play(source, -1, -1);
    source->volume = static_cast<float>(start);
    Engine::TweenEngine& tweens = TweenLibrary::Get();
    // The tween and the closing callback hold the bare source pointer, so the source must outlive
    // the fade.
    Engine::Tween volume = tweens.Float(static_cast<float>(start), static_cast<float>(finish), static_cast<float>(time),
                                        [source](float value) { source->volume = value; });
    volume.SetEase(Engine::Ease::IN_OUT_SINE);
    tweens.CreateSequence().Append(volume).AppendCallback([source, callback] { callback(source); });
}

AudioSwitch::State AudioSwitch::ChangeState() {
    // Going through GetState loads the saved value first, so a flip made before any sound has
    // played still starts from the stored choice.
    state = GetState() == State::DISABLE ? State::ENABLE : State::DISABLE;
    Storage::SetInt(key, static_cast<int32_t>(state));
    Storage::Save();
    return state;
}

}  // namespace Kiv::Audio
