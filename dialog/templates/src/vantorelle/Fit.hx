package vantorelle;

/** Where a picture or movie of a given size goes inside an area: one uniform scale, centred. **/
class Fit {
	public var scale(default, null):Float;
	public var x(default, null):Float;
	public var y(default, null):Float;
	public var width(default, null):Float;
	public var height(default, null):Float;

	/** The side that fits exactly lies on the area's edge; the other is centred. **/
	public function new(itemWidth:Float, itemHeight:Float, areaWidth:Float, areaHeight:Float) {
		scale = Math.min(areaWidth / itemWidth, areaHeight / itemHeight);
		width = itemWidth * scale;
		height = itemHeight * scale;
		x = (areaWidth - width) / 2;
		y = (areaHeight - height) / 2;
	}
}
