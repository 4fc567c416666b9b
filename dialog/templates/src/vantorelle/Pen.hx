package vantorelle;

/**
	What a look is drawn with: Flash's Graphics in a player movie (`GraphicsPen`), SVG in the
	dialog's preview of it (`SvgPen`). The players draw through it so that a preview is drawn
	by the very code and look data of its player.
**/
interface Pen {
	function beginFill(colour:Int):Void;
	function endFill():Void;
	function lineStyle(thickness:Float, colour:Int):Void;
	function noLine():Void;
	function moveTo(x:Float, y:Float):Void;
	function lineTo(x:Float, y:Float):Void;
	function drawCircle(x:Float, y:Float, radius:Float):Void;
	function drawRect(x:Float, y:Float, width:Float, height:Float):Void;
	function drawRoundRect(x:Float, y:Float, width:Float, height:Float, ellipseWidth:Float, ellipseHeight:Float):Void;
}
