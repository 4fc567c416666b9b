import vantorelle.Percent;

/** The undoing of the add-in's escapes, run with the Haxe interpreter. **/
class PercentTest {
	static function main() {
		percentDecoding();
		Check.finish();
	}

	static function percentDecoding() {
		var cases = [
			// The four characters that the add-in escapes.
			["a%26b%25c%23d%2Be.mp3", "a&b%c#d+e.mp3"],
			["%41%4a%4A", "AJJ"],
			// Browsers escape spaces and non-ASCII text as UTF-8.
			["my%20song.mp3", "my song.mp3"],
			["caf%C3%A9", "caf\u00E9"],
			["%E4%B8%AD%E6%96%87", "\u4E2D\u6587"],
			// Not UTF-8: each byte stands for itself rather than being lost.
			["caf%E9", "caf\u00E9"],
			["%C3%28", "\u00C3("],
			// Overlong forms and encoded surrogates are not UTF-8 either.
			["%C0%AF", "\u00C0\u00AF"],
			["%ED%A0%80", "\u00ED\u00A0\u0080"],
			["%F0%9F%98%80", "\u{1F600}"],
			// A "%" that starts no escape is kept.
			["100%", "100%"],
			["50%zz", "50%zz"],
			["%2", "%2"],
			// A literal plus is not a space: the add-in escapes its pluses.
			["a+b", "a+b"],
			["", ""],
		];
		for (c in cases)
			Check.equal("decode " + c[0], Percent.decode(c[0]), c[1]);
	}
}
