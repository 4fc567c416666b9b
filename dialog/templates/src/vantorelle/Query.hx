package vantorelle;

/**
	The variables of a movie address. The address is parsed here rather than
	taken from the player's own parameter table so that each value is decoded
	exactly once: a file name that really contains "%41" must not turn into "A".
**/
class Query {
	var values:Map<String, String>;

	public function new(values:Map<String, String>) {
		this.values = values;
	}

	public static function parse(address:String):Query {
		var values = new Map<String, String>();
		var start = address.indexOf("?");
		if (start < 0)
			return new Query(values);
		var query = address.substr(start + 1);
		var fragment = query.indexOf("#");
		if (fragment >= 0)
			query = query.substr(0, fragment);
		for (pair in query.split("&")) {
			if (pair == "")
				continue;
			var equals = pair.indexOf("=");
			var name = equals < 0 ? pair : pair.substr(0, equals);
			var value = equals < 0 ? "" : pair.substr(equals + 1);
			var key = Percent.decode(name);
			// The first occurrence wins, as in the player's own table.
			if (!values.exists(key))
				values.set(key, Percent.decode(value));
		}
		return new Query(values);
	}

	public function text(name:String, fallback:String):String {
		var value = values.get(name);
		return value == null ? fallback : value;
	}

	/** An absent or empty value counts as not given. **/
	public function nonEmptyText(name:String, fallback:String):String {
		var value = values.get(name);
		return value == null || value == "" ? fallback : value;
	}

	public function flag(name:String):Bool {
		return values.get(name) == "1";
	}

	/** A decimal integer; anything else gives the fallback. **/
	public function integer(name:String, fallback:Int):Int {
		var value = values.get(name);
		if (value == null || !~/^[+-]?[0-9]+$/.match(StringTools.trim(value)))
			return fallback;
		var parsed = Std.parseInt(StringTools.trim(value));
		return parsed == null ? fallback : parsed;
	}

	/** A decimal integer above zero; anything else gives the fallback. **/
	public function positive(name:String, fallback:Int):Int {
		var value = integer(name, fallback);
		return value > 0 ? value : fallback;
	}

	#if flash
	public static function ofMovie(root:flash.display.DisplayObject):Query {
		var info = root.loaderInfo;
		if (info.url != null && info.url.indexOf("?") >= 0)
			return parse(info.url);
		// Without a query in the address, the variables came as FlashVars,
		// which the player has decoded already.
		var values = new Map<String, String>();
		var parameters:Dynamic = info.parameters;
		for (name in Reflect.fields(parameters))
			values.set(name, Std.string(Reflect.field(parameters, name)));
		return new Query(values);
	}
	#end
}
