package vantorelle;

enum Icon {
	Play;
	Pause;
	Stop;
	Back;
	Forward;
	Speaker;
}
