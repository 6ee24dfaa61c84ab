// Browser functions the web build calls from C++: the Unicode tables (the browser's own, where
// the desktop has ICU), the page's language list and query, links, saving preferences to
// IndexedDB, and telling the page about the first frame.
mergeInto(LibraryManager.library, {
  $quartetUnits: function(ptr, length) {
    var s = '';
    for (var i = 0; i < length; i += 4096)
      s += String.fromCharCode.apply(null, HEAPU16.subarray((ptr >> 1) + i, (ptr >> 1) + Math.min(length, i + 4096)));
    return s;
  },
  $quartetWriteUnits: function(s, out, room) {
    for (var i = 0; i < s.length && i < room; ++i) HEAPU16[(out >> 1) + i] = s.charCodeAt(i);
    return s.length;
  },

  quartet_js_normalize__deps: ['$quartetUnits', '$quartetWriteUnits'],
  quartet_js_normalize: function(text, length, compose, out, room) {
    return quartetWriteUnits(quartetUnits(text, length).normalize(compose ? 'NFC' : 'NFD'), out, room);
  },

  quartet_js_upper__deps: ['$quartetUnits', '$quartetWriteUnits'],
  quartet_js_upper: function(text, length, out, room) {
    return quartetWriteUnits(quartetUnits(text, length).toUpperCase(), out, room);
  },

  // ICU's general category numbers, in the order of its UCharCategory.
  quartet_js_category: function(unit) {
    var names = ['Cn', 'Lu', 'Ll', 'Lt', 'Lm', 'Lo', 'Mn', 'Me', 'Mc', 'Nd', 'Nl', 'No', 'Zs', 'Zl',
                 'Zp', 'Cc', 'Cf', 'Co', 'Cs', 'Pd', 'Ps', 'Pe', 'Pc', 'Po', 'Sm', 'Sc', 'Sk', 'So',
                 'Pi', 'Pf'];
    var ch = String.fromCharCode(unit);
    for (var i = 1; i < names.length; ++i)
      if (new RegExp('\\p{' + names[i] + '}', 'u').test(ch)) return i;
    return 0;
  },

  // One byte per UTF-16 unit: 1 for a non-spacing mark. One pass of the pattern over a text of
  // every unit but the surrogates (which are none).
  quartet_js_unit_flags: function(flags) {
    var units = [];
    for (var u = 0; u < 0x10000; ++u) if (u < 0xD800 || u > 0xDFFF) units.push(u);
    var all = '';
    for (var i = 0; i < units.length; i += 4096)
      all += String.fromCharCode.apply(null, units.slice(i, i + 4096));
    for (var m of all.matchAll(/\p{Mn}/gu)) HEAPU8[flags + units[m.index]] = 1;
  },

  // Making the browser's table of names costs more than many look-ups in it: one is kept.
  $quartetLanguageNames: null,
  quartet_js_language_name__deps: ['$quartetLanguageNames'],
  quartet_js_language_name: function(code, out, room) {
    var id = UTF8ToString(code).split(/[-_]/)[0];
    var name = '';
    try {
      if (!quartetLanguageNames) quartetLanguageNames = new Intl.DisplayNames(['en'], {type: 'language'});
      name = quartetLanguageNames.of(id) || '';
    } catch (e) {
      name = id;  // not a language code at all: ICU answers with the code itself
    }
    stringToUTF8(name, out, room);
    return lengthBytesUTF8(name);
  },

  // The browser's languages as a LANGUAGE list ("pt_BR:en_US"), for the device language.
  quartet_js_languages: function(out, room) {
    var list = (typeof navigator !== 'undefined' && navigator.languages) ? navigator.languages : [];
    var text = Array.prototype.map.call(list, function(l) { return l.replace(/-/g, '_'); }).join(':');
    stringToUTF8(text, out, room);
    return lengthBytesUTF8(text);
  },

  // A parameter of the page's address (?seed=7&scene=Menu); -1 when it has none.
  quartet_js_query: function(name, out, room) {
    if (typeof location === 'undefined') return -1;
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return -1;
    stringToUTF8(value, out, room);
    return lengthBytesUTF8(value);
  },

  quartet_js_open_link: function(url) {
    if (typeof window === 'undefined') return 0;
    return window.open(UTF8ToString(url), '_blank', 'noopener') !== null || 1;
  },

  // Writes the in-memory file system's preference folder back to IndexedDB; saves that come
  // while one is under way are folded into one more after it.
  quartet_js_persist: function() {
    if (typeof IDBFS === 'undefined' || !Module.quartetPersistent) return;
    if (Module.quartetSyncing) { Module.quartetSyncAgain = true; return; }
    Module.quartetSyncing = true;
    FS.syncfs(false, function(err) {
      Module.quartetSyncing = false;
      if (err) console.warn('Quartet: preferences not stored: ' + err);
      if (Module.quartetSyncAgain) { Module.quartetSyncAgain = false; _quartet_js_persist(); }
      else Module.quartetPersists = (Module.quartetPersists || 0) + 1;
    });
  },

  // Whether frames are running: tests wait for the page to settle, as a player's eye would.
  quartet_js_busy: function(busy, frames) {
    Module.quartetBusy = !!busy;
    Module.quartetFrames = frames;
  },

  // One frame's time in milliseconds, kept when a measurement asked for them.
  quartet_js_frame_time: function(ms) {
    if (Module.quartetFrameTimes) Module.quartetFrameTimes.push(ms);
  },

  quartet_js_first_frame: function() {
    if (Module.onFirstFrame) Module.onFirstFrame();
  },
});
