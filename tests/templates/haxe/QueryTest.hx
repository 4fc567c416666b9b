import vantorelle.Query;

/** The reading of movie addresses, run with the Haxe interpreter. **/
class QueryTest {
	static function main() {
		addressParsing();
		valueConventions();
		Check.finish();
	}

	static function addressParsing() {
		var q = Query.parse("file:///C|/talks/SWFPlayer.swf?file=a%26b%20c.swf&w=800&h=600");
		Check.equal("file", q.text("file", "?"), "a&b c.swf");
		Check.equal("w", q.text("w", "?"), "800");
		// Decoded once only: an escaped "%" followed by "41" stays "%41".
		Check.equal("once", Query.parse("x.swf?file=%2541.mp3").text("file", "?"), "%41.mp3");
		Check.equal("fragment", Query.parse("x.swf?url=page.htm#top").text("url", "?"), "page.htm");
		Check.equal("no query", Query.parse("x.swf").text("file", "none"), "none");
		Check.equal("no value", Query.parse("x.swf?music=&trans=3").text("music", "?"), "");
		Check.equal("bare name", Query.parse("x.swf?music").text("music", "?"), "");
		Check.equal("first wins", Query.parse("x.swf?a=1&a=2").text("a", "?"), "1");
		Check.equal("case", Query.parse("x.swf?Font=Arial").text("font", "none"), "none");
		Check.equal("empty pairs", Query.parse("x.swf?&&Size=12&").text("Size", "?"), "12");
	}

	static function valueConventions() {
		var q = Query.parse("x.swf?Bold=1&Italic=true&Size=12&Leading=-3&w=0&h=abc&TextColor=16711680&interval=%205&music=");
		Check.equal("flag on", q.flag("Bold"), true);
		Check.equal("flag only for 1", q.flag("Italic"), false);
		Check.equal("flag absent", q.flag("ploop"), false);
		Check.equal("integer", q.integer("Size", 18), 12);
		Check.equal("negative", q.integer("Leading", 5), -3);
		Check.equal("colour", q.integer("TextColor", 0xFFFFFF), 0xFF0000);
		Check.equal("absent", q.integer("trans", 0), 0);
		Check.equal("not a number", q.integer("h", 400), 400);
		Check.equal("spaces around", q.integer("interval", 5), 5);
		Check.equal("zero size", q.positive("w", 550), 550);
		Check.equal("negative size", q.positive("Leading", 7), 7);
		Check.equal("empty counts as absent", q.nonEmptyText("music", "none"), "none");
		Check.equal("empty kept", q.text("music", "none"), "");
	}
}
