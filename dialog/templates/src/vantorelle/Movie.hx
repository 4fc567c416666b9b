package vantorelle;

/** What the build put into this movie: its stage size and its look. **/
class Movie {
	public static var width(default, null):Int = number(haxe.macro.Compiler.getDefine("stage_width"), 0);
	public static var height(default, null):Int = number(haxe.macro.Compiler.getDefine("stage_height"), 0);
	public static var look(default, null):Int = number(haxe.macro.Compiler.getDefine("look"), 1);

	static function number(define:Null<String>, fallback:Int):Int {
		return define == null ? fallback : Std.parseInt(define);
	}
}
