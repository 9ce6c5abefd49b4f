// The page's sound effects through Web Audio, for platform/web/web_sound.cpp. The samples are
// fetched when the game asks (after its first frame, so that the title screen is not kept
// waiting) and decoded once the browser lets the page sound: after the player's first key, touch
// or click. Each sound is panned as the desktop's mixer pans it, and the same limits hold: so
// many copies of one sample at once, and so many sounds in all.
mergeInto(LibraryManager.library, {
  zw_sound_set_up: function(maxSounding, maxBytes) {
    const sound = {
      files: [],   // {path, maxPlaying, bytes (fetched), buffer (decoded)}
      voices: [],  // {index, source, output, left, right} sounding now
      context: null,

      add(path, maxPlaying) {
        this.files.push({ path: path, maxPlaying: maxPlaying, bytes: null, buffer: null });
      },

      load() {
        for (const file of this.files) {
          const address = Module.locateFile ? Module.locateFile(file.path, "") : file.path;
          fetch(address)
            .then((response) => {
              if (!response.ok) throw new Error("HTTP status " + response.status);
              return response.arrayBuffer();
            })
            .then((bytes) => {
              if (bytes.byteLength > maxBytes) throw new Error("larger than " + maxBytes + " bytes");
              file.bytes = bytes;
              if (this.context) this.decode(file);
            })
            .catch((e) => this.tell(file, e));
        }
      },

      tell(file, e) {
        console.warn("zwackel: cannot load " + file.path + " (" + e.message + "); it stays silent");
      },

      // Called on every key, touch and click: the first one the browser counts as the player's
      // starts the sound.
      unlock() {
        if (!this.context) {
          const Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) return;
          try {
            this.context = new Context();
          } catch (e) {
            return;
          }
          for (const file of this.files) if (file.bytes) this.decode(file);
        }
        if (this.context.state === "suspended") this.context.resume().catch(() => {});
      },

      decode(file) {
        const bytes = file.bytes;
        file.bytes = null;
        this.context.decodeAudioData(bytes).then((buffer) => { file.buffer = buffer; },
                                                 (e) => this.tell(file, e));
      },

      play(index, volume, pan) {
        const file = this.files[index];
        const context = this.context;
        if (!file || !file.buffer || !context || context.state !== "running") return;
        const copies = this.voices.filter((voice) => voice.index === index).length;
        if (copies >= file.maxPlaying || this.voices.length >= maxSounding) return;
        const source = context.createBufferSource();
        source.buffer = file.buffer;
        // Each side at full volume until the sound leans away from it, as the desktop pans.
        const output = context.createChannelMerger(2);
        const left = context.createGain(), right = context.createGain();
        left.gain.value = volume * Math.min(1, 1 - pan);
        right.gain.value = volume * Math.min(1, 1 + pan);
        source.connect(left).connect(output, 0, 0);
        source.connect(right).connect(output, 0, 1);
        output.connect(context.destination);
        const voice = { index: index, source: source, output: output, left: left, right: right };
        this.voices.push(voice);
        source.onended = () => this.silence(voice);
        source.start();
      },

      silence(voice) {
        const at = this.voices.indexOf(voice);
        if (at >= 0) this.voices.splice(at, 1);
        voice.source.onended = null;
        try {
          voice.source.stop();
        } catch (e) {
          // It had ended already.
        }
        voice.output.disconnect();
      },

      stop() {
        for (const voice of this.voices.slice()) this.silence(voice);
      },
    };
    window.zwackelSound = sound;
    for (const type of ["keydown", "mousedown", "pointerup", "touchend"]) {
      window.addEventListener(type, () => sound.unlock(), true);
    }
  },

  zw_sound_add: function(path, maxPlaying) { zwackelSound.add(UTF8ToString(path), maxPlaying); },

  zw_sound_load: function() { zwackelSound.load(); },

  zw_sound_play: function(index, volume, pan) { zwackelSound.play(index, volume, pan); },

  zw_sound_stop: function() { zwackelSound.stop(); },
});
