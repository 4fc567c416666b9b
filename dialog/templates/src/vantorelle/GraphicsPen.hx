package vantorelle;

import flash.display.Graphics;

/** A pen on a display object's Graphics. **/
class GraphicsPen implements Pen {
	var g:Graphics;

	public function new(g:Graphics) {
		this.g = g;
	}

	public function beginFill(colour:Int)
		g.beginFill(colour);

	public function endFill()
		g.endFill();

	public function lineStyle(thickness:Float, colour:Int)
		g.lineStyle(thickness, colour);

	public function noLine()
		g.lineStyle();

	public function moveTo(x:Float, y:Float)
		g.moveTo(x, y);

	public function lineTo(x:Float, y:Float)
		g.lineTo(x, y);

	public function drawCircle(x:Float, y:Float, radius:Float)
		g.drawCircle(x, y, radius);

	public function drawRect(x:Float, y:Float, width:Float, height:Float)
		g.drawRect(x, y, width, height);

	public function drawRoundRect(x:Float, y:Float, width:Float, height:Float, ellipseWidth:Float, ellipseHeight:Float)
		g.drawRoundRect(x, y, width, height, ellipseWidth, ellipseHeight);
}
