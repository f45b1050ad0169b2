/*
 * Plays clips through a fixed pool of OpenAL sources. Both factories open a device and pass it to
 * the shared start-up step, which makes the context current and creates the sources. Starting a
 * voice claims a free source and attaches the clip's buffer, uploading it if needed. The busy
 * flags, not OpenAL's own state, decide which sources are free, so a voice that has played out
 * holds its source until it is stopped.
 */
#include "Engine/Backends/OpenAL/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "Engine/Core/Fatal.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

LPALCLOOPBACKOPENDEVICESOFT LoopbackOpen() {
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenDefault() {
    ALCdevice* opened = alcOpenDevice(nullptr);
    if (opened == nullptr) {
        KIV_LOG_WARNING("sound: no audio output device; playing silently");
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioDevice> result(new OpenAlAudioDevice());
    // On failure the destructor of result closes the device, as Start has already stored it.
    if (!result->Start(opened)) return nullptr;
    KIV_LOG_INFO("sound: %s", alcGetString(opened, ALC_DEVICE_SPECIFIER));
    return result;
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenLoopback(int32_t sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE || LoopbackOpen() == nullptr) {
        KIV_LOG_WARNING("sound: this OpenAL has no loopback device");
        return nullptr;
    }
    ALCdevice* opened = LoopbackOpen()(nullptr);
    if (opened == nullptr) {
        KIV_LOG_WARNING("sound: the loopback device does not open");
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioDevice> result(new OpenAlAudioDevice());
    result->loopback = true;
    // Attribute and value pairs ended by a zero: 16-bit stereo at the requested rate, which is the
    // layout RenderSamples writes.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, sampleRate, 0};
    // Stored before the context is created, so that a failure there still closes the device.
    result->device = opened;
    result->context = alcCreateContext(opened, attributes);
    if (result->context == nullptr || !result->Start(opened)) return nullptr;
    return result;
}

bool OpenAlAudioDevice::Start(ALCdevice* opened) {
    device = opened;
    // A loopback device arrives with its context already made from its own attributes; only the
    // default device gets one here.
    if (context == nullptr) context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        KIV_LOG_WARNING("sound: cannot start an OpenAL context; playing silently");
        return false;
    }
    alGenSources(kVoices, sources.data());
    for (uint32_t source : sources) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // every voice at the listener
    alDistanceModel(AL_NONE);
    // One check covers the source and distance model calls above, since OpenAL holds an error
    // until it is read.
    return alGetError() == AL_NO_ERROR;
}

// Teardown runs in dependency order: sources go before the buffers attached to them, because
// OpenAL refuses to delete a buffer in use, and the context is released and destroyed before its
// device closes.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    if (context != nullptr) {
        alcMakeContextCurrent(context);
        alDeleteSources(kVoices, sources.data());
        if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
}

void OpenAlAudioDevice::RenderSamples(int16_t* out, int32_t frames) {
    KIV_ASSERT(loopback, "OpenAlAudioDevice::RenderSamples: only a loopback device renders on request");
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    render(device, out, frames);
}

uint32_t OpenAlAudioDevice::BufferOf(const AudioClip& clip) {
    // Zero means not uploaded yet; OpenAL does not hand out zero as a buffer name.
    if (clip.deviceId != 0) return clip.deviceId;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    buffers.push_back(buffer);
    // The handle lives on the shared clip so the next play skips the upload.
    const_cast<AudioClip&>(clip).deviceId = buffer;
    return buffer;
}

int32_t OpenAlAudioDevice::StartVoice(const AudioClip& clip, float gain, float pitch, bool loop) {
    for (int32_t i = 0; i < kVoices; ++i) {
        if (busy[static_cast<std::size_t>(i)]) continue;
        const ALuint source = sources[static_cast<std::size_t>(i)];
        // The upload happens only once a free source is found, so a start that returns -1 creates
        // no buffer.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
        busy[static_cast<std::size_t>(i)] = true;
        return i;
    }
    return -1;
}

void OpenAlAudioDevice::ApplyVoice(int32_t voice, float gain, float pitch, bool loop, bool paused) {
    const ALuint source = sources[static_cast<std::size_t>(voice)];
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Acting only on a change of state matters: playing a source that is already playing would
    // restart it from the beginning, and one that has stopped by itself must not be started again.
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

void OpenAlAudioDevice::StopVoice(int32_t voice) {
    const ALuint source = sources[static_cast<std::size_t>(voice)];
    alSourceStop(source);
    // Detaching follows the stop because OpenAL rejects a buffer change on a playing or paused
    // source.
    alSourcei(source, AL_BUFFER, 0);
    busy[static_cast<std::size_t>(voice)] = false;
}

bool OpenAlAudioDevice::VoiceFinished(int32_t voice) {
    ALint state = 0;
    alGetSourcei(sources[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
    // Paused is a separate state, so a paused voice does not count as finished, and a looping one
    // does not reach stopped by itself.
    return state == AL_STOPPED;
}

}  // namespace Engine
