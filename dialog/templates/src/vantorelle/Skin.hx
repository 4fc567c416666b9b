package vantorelle;

/** The colours of a player's controls. **/
typedef Skin = {
	panel:Int,
	button:Int,
	symbol:Int,
	track:Int,
	fill:Int,
	knob:Int,
	text:Int,
	round:Bool,
}
