#pragma once
int RunVantorelle(int argc, char** argv);
