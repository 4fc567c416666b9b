import vantorelle.TextFile;

/** The reading of the scrolling text's file, run with the Haxe interpreter. **/
class TextFileTest {
	static function main() {
		decoding();
		lineEnds();
		Check.finish();
	}

	static function decoding() {
		var cases:Array<{what:String, bytes:Array<Int>, text:String}> = [
			{what: "UTF-8 with its mark, as the dialog writes it", bytes: [0xEF, 0xBB, 0xBF, 0x48, 0xC3, 0xA9, 0xE4, 0xB8, 0xAD], text: "H\u00E9\u4E2D"},
			{what: "only the mark", bytes: [0xEF, 0xBB, 0xBF], text: ""},
			{what: "empty", bytes: [], text: ""},
			{what: "UTF-8 without a mark", bytes: [0x61, 0xC3, 0xA9], text: "a\u00E9"},
			{what: "single bytes that are not UTF-8", bytes: [0x63, 0x61, 0x66, 0xE9], text: "caf\u00E9"},
			{what: "UTF-16 little-endian", bytes: [0xFF, 0xFE, 0x41, 0x00, 0x2D, 0x4E], text: "A\u4E2D"},
			{what: "UTF-16 big-endian", bytes: [0xFE, 0xFF, 0x00, 0x41, 0x4E, 0x2D], text: "A\u4E2D"},
			{what: "UTF-16 surrogate pair", bytes: [0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE], text: "\u{1F600}"},
			{what: "UTF-16 lone surrogate", bytes: [0xFF, 0xFE, 0x3D, 0xD8, 0x41, 0x00], text: "\u{FFFD}A"},
		];
		for (c in cases)
			Check.equal(c.what, TextFile.decode(c.bytes), c.text);
	}

	static function lineEnds() {
		Check.equal("CR LF", TextFile.lines("one\r\ntwo\r\n\r\nfour"), "one\ntwo\n\nfour");
		Check.equal("lone CR and LF kept", TextFile.lines("a\rb\nc"), "a\rb\nc");
		Check.equal("no line end", TextFile.lines("single line"), "single line");
	}
}
