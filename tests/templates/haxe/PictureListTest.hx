import vantorelle.PictureList;

/** The reading of an album's picture list, run with the Haxe interpreter. **/
class PictureListTest {
	static function main() {
		var cases:Array<{what:String, xml:String, names:String}> = [
			{what: "children in order", xml: '<?xml version="1.0" encoding="utf-8"?><images><image name="b.jpg"/><image name="a.jpg"/></images>', names: "b.jpg|a.jpg"},
			{what: "any element name", xml: '<list><pic name="1.jpg"/><photo name="2.jpg"></photo></list>', names: "1.jpg|2.jpg"},
			{what: "entities decoded", xml: '<images><image name="a &amp; b.jpg"/><image name="caf\u00E9.jpg"/></images>', names: "a & b.jpg|caf\u00E9.jpg"},
			{what: "grandchildren ignored", xml: '<images><group name="g.jpg"><image name="inner.jpg"/></group></images>', names: "g.jpg"},
			{what: "children without a name skipped", xml: '<images><image/><image name=""/><image name="x.jpg"/></images>', names: "x.jpg"},
			{what: "no entries", xml: '<images></images>', names: ""},
			{what: "not XML", xml: 'this is not < xml', names: ""},
			{what: "empty file", xml: '', names: ""},
		];
		for (c in cases)
			Check.equal(c.what, PictureList.parse(c.xml).join("|"), c.names);
		Check.finish();
	}
}
