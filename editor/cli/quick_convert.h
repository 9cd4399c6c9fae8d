#pragma once
// lumisk-cli's quick path: "convert PICTURE OUTPUT" for a plain PNG of an icon's size and an
// output file that does not exist yet, done without Qt so that one file costs no more than the
// program's start. It writes exactly the bytes the full command writes (the tests hold it to
// that) and leaves everything else to the full command, which also gives every message: any
// option, an icon or other picture as input, a file it would replace, any refusal or failure.

namespace lumisk::cli {

enum class QuickOutcome { Converted, LeftToFullCommand };

QuickOutcome QuickConvert(int argc, const char* const* argv);

} // namespace lumisk::cli
