// Sounds come with the first download. A piece of music is fetched when it is wanted, and only the
// one that plays is kept decoded. What cannot be fetched or decoded is silence.

mergeInto(LibraryManager.library, {
  $speakers__deps: ['$FS'],
  $speakers: {
    context: null,  // From the first gesture on.
    master: null,
    gain: 1,
    music: {name: '', source: null},
    voices: [],  // The names of the sounds that are playing.

    wake: function() {
      if (!speakers.context) {
        speakers.context = new AudioContext();
        speakers.master = new GainNode(speakers.context, {gain: speakers.gain});
        speakers.master.connect(speakers.context.destination);
        speakers.startMusic(speakers.music);
      }
      speakers.context.resume();
    },

    // A source that is ready to start, or null.
    prepare: async function(bytes) {
      const buffer = await speakers.context.decodeAudioData(bytes).catch(() => null);
      if (!buffer) return null;
      const source = new AudioBufferSourceNode(speakers.context, {buffer});
      source.connect(speakers.master);
      return source;
    },

    startMusic: async function(music) {
      if (!speakers.context || !music.name) return;
      const bytes = await fetch(`assets/music/${music.name}.ogg`)
                        .then((response) => response.arrayBuffer())
                        .catch(() => null);
      const source = bytes && await speakers.prepare(bytes);
      if (!source || music !== speakers.music) return;
      music.source = source;
      source.loop = true;
      source.start();
    },

    startSound: async function(name) {
      const file = `/assets/sounds/${name}.ogg`;
      if (!speakers.context || !FS.analyzePath(file).exists) return;
      const finish = () => speakers.voices.splice(speakers.voices.indexOf(name), 1);
      speakers.voices.push(name);
      const source = await speakers.prepare(FS.readFile(file).buffer);
      if (!source) return finish();
      source.onended = finish;
      source.start();
    },
  },

  audio_await_gesture__deps: ['$speakers'],
  audio_await_gesture: function() {
    // Not every such event counts as a gesture: Escape does not, nor does the end of a swipe.
    const counts = () => !navigator.userActivation || navigator.userActivation.hasBeenActive;
    for (const gesture of ['mousedown', 'touchend', 'keydown']) {
      addEventListener(gesture, () => counts() && speakers.wake());
    }
    // The game stands still in a hidden page, and so does its music.
    document.addEventListener('visibilitychange', () => {
      if (speakers.context) speakers.context[document.hidden ? 'suspend' : 'resume']();
    });
  },

  audio_play_music__deps: ['$speakers'],
  audio_play_music: function(name) {
    if (speakers.music.source) speakers.music.source.stop();
    speakers.music = {name: UTF8ToString(name), source: null};
    speakers.startMusic(speakers.music);
  },

  audio_play_sound__deps: ['$speakers'],
  audio_play_sound: function(name) {
    speakers.startSound(UTF8ToString(name));
  },

  audio_is_playing__deps: ['$speakers'],
  audio_is_playing: function(name) {
    return speakers.voices.includes(UTF8ToString(name));
  },

  audio_set_gain__deps: ['$speakers'],
  audio_set_gain: function(gain) {
    speakers.gain = gain;
    if (speakers.master) speakers.master.gain.value = gain;
  },
});
