package vantorelle;

/** The picture names of an album's "images.xml": the "name" of every child of the root, in order. **/
class PictureList {
	/** A list that cannot be read is an album without pictures. **/
	public static function parse(xml:String):Array<String> {
		var names = new Array<String>();
		var document = try Xml.parse(xml) catch (_:Dynamic) null;
		if (document == null)
			return names;
		var root = document.firstElement();
		if (root == null)
			return names;
		for (child in root.elements()) {
			var name = child.get("name");
			if (name != null && name != "")
				names.push(name);
		}
		return names;
	}
}
