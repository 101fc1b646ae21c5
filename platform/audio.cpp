// Sounds and music streams on SDL2_mixer.
//
// Every Sound owns one mixer channel, so playing a sound that is still sounding restarts it
// instead of layering a second copy. Music uses the mixer's single music slot: one stream
// plays at a time. Volumes are the item's own volume times the master volume, applied by us
// (the mixer has no master that covers both sounds and music) and re-applied whenever either
// changes. Without a device (headless, or none could be opened) every call is a silent no-op.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/internal.h"
#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

struct SoundSlot {
    Mix_Chunk *chunk = nullptr;  // null once unloaded
    float volume = 1.0f;
};

struct MusicSlot {
    Mix_Music *music = nullptr;  // null once unloaded
    float volume = 1.0f;
};

struct AudioState {
    bool ready = false;
    float master = 1.0f;
    int channels = 0;  // mixer channels allocated; sound id N plays on channel N - 1
    std::vector<SoundSlot> sounds;  // index = id - 1; ids are never reused
    std::vector<MusicSlot> musics;

    // The stream in the music slot (0: none) and how it runs.
    unsigned int current = 0;
    bool playing = false;     // started and not stopped
    bool userPaused = false;  // PauseMusicStream
    bool starved = false;     // paused by us because nobody fed it last frame
    bool fed = false;         // UpdateMusicStream (or Play / Resume) since the last frame tick
};

AudioState A;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

SoundSlot *soundSlot(const Sound &s) {
    if (!A.ready || s.id == 0 || s.id > A.sounds.size()) return nullptr;
    SoundSlot &slot = A.sounds[s.id - 1];
    return slot.chunk ? &slot : nullptr;
}

MusicSlot *musicSlot(const Music &m) {
    if (!A.ready || m.id == 0 || m.id > A.musics.size()) return nullptr;
    MusicSlot &slot = A.musics[m.id - 1];
    return slot.music ? &slot : nullptr;
}

int channelOf(const Sound &s) { return static_cast<int>(s.id) - 1; }

void applySoundVolume(int channel, const SoundSlot &slot) { Mix_Volume(channel, mixVolume(slot.volume * A.master)); }

void applyMusicVolume() {
    if (A.current == 0) return;
    Mix_VolumeMusic(mixVolume(A.musics[A.current - 1].volume * A.master));
}

void ensureChannels(int needed) {
    if (needed <= A.channels) return;
    A.channels = Mix_AllocateChannels(std::max({needed, A.channels * 2, 32}));
}

void forgetCurrentMusic() {
    A.current = 0;
    A.playing = A.userPaused = A.starved = A.fed = false;
}

// Starts the stream from its beginning, held silent until the first UpdateMusicStream: a
// stream that is never fed (music switched off) must not sound at all, not even for a frame.
void startMusic(const Music &m, MusicSlot &slot) {
    A.current = m.id;
    Mix_VolumeMusic(0);  // whatever the mixer thread takes before the pause below is silent
    if (Mix_PlayMusic(slot.music, m.looping ? -1 : 1) != 0) {
        TraceLog(LOG_WARNING, "AUDIO: could not play music stream: %s", Mix_GetError());
        forgetCurrentMusic();
        return;
    }
    Mix_PauseMusic();
    applyMusicVolume();
    A.playing = true;
    A.userPaused = false;
    A.starved = true;
    A.fed = false;
}

// Why the mixer could not load a file: for a file that cannot even be opened, the mixer's own
// message only says it got no data, so the file system's reason is given instead.
std::string whyNot(const char *fileName) {
    const std::string mixer = Mix_GetError();
    SDL_RWops *rw = SDL_RWFromFile(fileName, "rb");
    if (!rw) return SDL_GetError();
    SDL_RWclose(rw);
    return mixer;
}

}  // namespace

namespace rlinternal {

void audioFrameTick() {
    if (!A.ready || A.current == 0 || !A.playing || A.userPaused) return;
    if (!A.fed && !A.starved) {
        Mix_PauseMusic();  // ran dry: silent until fed again, then it goes on where it stopped
        A.starved = true;
    }
    A.fed = false;
}

void audioShutdown() { CloseAudioDevice(); }

}  // namespace rlinternal

void InitAudioDevice(void) {
    if (A.ready || rlinternal::headless()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TraceLog(LOG_WARNING, "AUDIO: no audio device, running silent: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        TraceLog(LOG_WARNING, "AUDIO: could not open the audio device, running silent: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    A.ready = true;
    A.channels = 0;
    ensureChannels(static_cast<int>(A.sounds.size()));
    forgetCurrentMusic();
}

void CloseAudioDevice(void) {
    if (!A.ready) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Handles still held by the game become empty: their data belonged to this device.
    for (SoundSlot &s : A.sounds) {
        if (s.chunk) Mix_FreeChunk(s.chunk);
        s.chunk = nullptr;
    }
    for (MusicSlot &m : A.musics) {
        if (m.music) Mix_FreeMusic(m.music);
        m.music = nullptr;
    }
    forgetCurrentMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    A.ready = false;
    A.channels = 0;
}

bool IsAudioDeviceReady(void) { return A.ready; }

void SetMasterVolume(float volume) {
    A.master = std::clamp(volume, 0.0f, 1.0f);
    if (!A.ready) return;
    for (size_t i = 0; i < A.sounds.size(); ++i)
        if (A.sounds[i].chunk) applySoundVolume(static_cast<int>(i), A.sounds[i]);
    applyMusicVolume();
}

float GetMasterVolume(void) { return A.master; }

// ---------------------------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------------------------
Sound LoadSound(const char *fileName) {
    Sound s{0, 0};
    if (!A.ready || !fileName) return s;
    Mix_Chunk *chunk = Mix_LoadWAV(fileName);
    if (!chunk) {
        rlinternal::loadFailed("AUDIO", fileName, "could not be loaded, the sound stays silent: %s",
                               whyNot(fileName).c_str());
        return s;
    }
    A.sounds.push_back(SoundSlot{chunk, 1.0f});
    s.id = static_cast<unsigned int>(A.sounds.size());
    ensureChannels(static_cast<int>(s.id));
    int freq = 0, chans = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &chans) && chans > 0)
        s.frameCount = chunk->alen / static_cast<Uint32>(chans * (SDL_AUDIO_BITSIZE(format) / 8));
    applySoundVolume(channelOf(s), A.sounds.back());
    return s;
}

void UnloadSound(Sound sound) {
    SoundSlot *slot = soundSlot(sound);
    if (!slot) return;
    Mix_HaltChannel(channelOf(sound));
    Mix_FreeChunk(slot->chunk);
    slot->chunk = nullptr;
}

namespace {
bool soundRecording = false;
std::vector<unsigned int> soundRecords;
}  // namespace

void rltest::StartSoundRecording() {
    soundRecords.clear();
    soundRecording = true;
}

std::vector<unsigned int> rltest::StopSoundRecording() {
    soundRecording = false;
    std::vector<unsigned int> out;
    out.swap(soundRecords);
    return out;
}

void PlaySound(Sound sound) {
    if (soundRecording) soundRecords.push_back(sound.id);
    SoundSlot *slot = soundSlot(sound);
    if (!slot) return;
    applySoundVolume(channelOf(sound), *slot);
    // On its own channel: a copy still sounding is cut and the sound starts over.
    Mix_PlayChannel(channelOf(sound), slot->chunk, 0);
}

void StopSound(Sound sound) {
    if (soundSlot(sound)) Mix_HaltChannel(channelOf(sound));
}

bool IsSoundPlaying(Sound sound) { return soundSlot(sound) && Mix_Playing(channelOf(sound)) != 0; }

void SetSoundVolume(Sound sound, float volume) {
    SoundSlot *slot = soundSlot(sound);
    if (!slot) return;
    slot->volume = std::max(volume, 0.0f);
    applySoundVolume(channelOf(sound), *slot);
}

// ---------------------------------------------------------------------------------------------
// Music streams
// ---------------------------------------------------------------------------------------------
Music LoadMusicStream(const char *fileName) {
    Music m{0, 0, false};
    if (!A.ready || !fileName) return m;
    Mix_Music *mus = Mix_LoadMUS(fileName);
    if (!mus) {
        rlinternal::loadFailed("AUDIO", fileName, "could not be loaded, the music stream stays silent: %s",
                               whyNot(fileName).c_str());
        return m;
    }
    A.musics.push_back(MusicSlot{mus, 1.0f});
    m.id = static_cast<unsigned int>(A.musics.size());
    int freq = 0, chans = 0;
    Uint16 format = 0;
    const double seconds = Mix_MusicDuration(mus);
    if (seconds > 0 && Mix_QuerySpec(&freq, &format, &chans)) m.frameCount = static_cast<unsigned int>(seconds * freq);
    m.looping = true;  // streams loop unless the caller turns it off
    return m;
}

void UnloadMusicStream(Music music) {
    MusicSlot *slot = musicSlot(music);
    if (!slot) return;
    if (A.current == music.id) {
        Mix_HaltMusic();
        forgetCurrentMusic();
    }
    Mix_FreeMusic(slot->music);
    slot->music = nullptr;
}

void PlayMusicStream(Music music) {
    MusicSlot *slot = musicSlot(music);
    if (!slot) return;
    if (A.current == music.id && A.playing && Mix_PlayingMusic()) {
        // Already under way (perhaps paused): it goes on from where it is.
        A.userPaused = A.starved = false;
        A.fed = true;
        applyMusicVolume();
        Mix_ResumeMusic();
        return;
    }
    if (A.current != 0) Mix_HaltMusic();  // one stream at a time
    startMusic(music, *slot);
}

void StopMusicStream(Music music) {
    if (!musicSlot(music) || A.current != music.id) return;
    Mix_HaltMusic();  // the next Play starts from the beginning
    forgetCurrentMusic();
}

void PauseMusicStream(Music music) {
    if (!musicSlot(music) || A.current != music.id || !A.playing) return;
    A.userPaused = true;
    Mix_PauseMusic();
}

void ResumeMusicStream(Music music) {
    if (!musicSlot(music) || A.current != music.id || !A.playing || !A.userPaused) return;
    A.userPaused = A.starved = false;
    A.fed = true;
    Mix_ResumeMusic();
}

void UpdateMusicStream(Music music) {
    MusicSlot *slot = musicSlot(music);
    if (!slot || A.current != music.id || !A.playing || A.userPaused) return;
    if (!Mix_PlayingMusic()) {
        // Came to its end. The caller's copy decides whether it loops.
        if (!music.looping) {
            forgetCurrentMusic();
            return;
        }
        startMusic(music, *slot);  // held silent; this feed lets it go on below
        if (!A.playing) return;
    }
    A.fed = true;
    if (A.starved) {
        A.starved = false;
        Mix_ResumeMusic();
    }
}

bool IsMusicStreamPlaying(Music music) {
    return musicSlot(music) && A.current == music.id && A.playing && !A.userPaused && Mix_PlayingMusic();
}

void SetMusicVolume(Music music, float volume) {
    MusicSlot *slot = musicSlot(music);
    if (!slot) return;
    slot->volume = std::max(volume, 0.0f);
    if (A.current == music.id) applyMusicVolume();
}
