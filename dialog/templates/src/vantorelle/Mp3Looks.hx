package vantorelle;

/** The looks of the styled MP3 players, by style number (the 2 of MP3Player02.swf). **/
class Mp3Looks {
	static var looks:Array<Skin> = [
		{panel: 0x1E2A38, button: 0x34495E, symbol: 0xFFFFFF, track: 0x4A5A6A, fill: 0x2ECC71, knob: 0xFFFFFF, text: 0xECF0F1, round: true},
		{panel: 0xF2F2F2, button: 0xFFFFFF, symbol: 0x333333, track: 0xC8C8C8, fill: 0xE67E22, knob: 0x555555, text: 0x333333, round: false},
		{panel: 0x3B1F4A, button: 0x5E3370, symbol: 0xFFD6FF, track: 0x6E4A80, fill: 0xFF66CC, knob: 0xFFD6FF, text: 0xFFE6FF, round: true},
		{panel: 0x0B3D2E, button: 0x145A44, symbol: 0xE8FFE8, track: 0x2A6B55, fill: 0xB8E986, knob: 0xE8FFE8, text: 0xE8FFE8, round: false},
	];

	public static function get(style:Int):Skin {
		return looks[(style - 2) % looks.length];
	}
}
