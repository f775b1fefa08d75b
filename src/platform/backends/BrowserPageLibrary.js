// Helpers of Emscripten's JavaScript library that SDL's own audio and event code calls without
// declaring them; BrowserPage references this function so that the linker keeps them.
mergeInto(LibraryManager.library, {
  oy_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  oy_keep_sdl_helpers: function () {},
});
