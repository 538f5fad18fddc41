// `check` on short faulty texts: every error code and every warning, each
// with the exact lines an author reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "child_process.h"

#include "diagnostics/warnings.h"
#include "finish/memorizza_percorso.h"
#include "records/cell_file.h"
#include "records/line_data_file.h"
#include "records/little_endian_writer.h"
#include "records/table_file.h"
#include "test_support.h"
#include "tools/exit_codes.h"
#include "tools/test_texts.h"
#include "tools/tool_test_support.h"

namespace scenario::tools {
namespace {

using namespace test_texts;
using scenario::testing::read_bytes;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// Checks the two texts as linea.txt and corsa.txt of a folder of their own;
// the output with the folder left out of the file names.
struct Checked {
  int status = -1;
  // Standard output, where every diagnostic and the counts line go, with the temporary folder's
  // path removed.
  std::string out;
  // Standard error. The tests expect it empty whenever the texts were read and checked, and
  // holding the refusal when reading failed.
  std::string err;
};
Checked check(const std::string& line, const std::string& run,
              const std::vector<std::string>& options = {}) {
  TempFolder folder;
  write_bytes(folder.file("linea.txt"), line);
  write_bytes(folder.file("corsa.txt"), run);
  // The command name comes first, then the two paths in the order check reads them: the line text,
  // then the run text.
  std::vector<std::string> args{"check", folder.file("linea.txt"), folder.file("corsa.txt")};
  args.insert(args.end(), options.begin(), options.end());
  // run_tool_here keeps the exit status, standard output and standard error apart, and each is
  // compared on its own.
  const ToolRun run_result = run_tool_here(args);
  // The trailing slash means only the full folder path is cut, so the folder path followed by
  // "/corsa.txt:5:10" becomes "corsa.txt:5:10".
  const std::string prefix = folder.path().string() + "/";
  auto local = [&](std::string text) {
    // After each erase the search starts again from the beginning, so every occurrence goes, even
    // several in one message. The loop ends once find returns npos.
    for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
      text.erase(at, prefix.size());
    return text;
  };
  return {run_result.status, local(run_result.out), local(run_result.err)};
}

// Maps each FaultyTexts case name to the exact standard output check must print for it. That is
// each diagnostic as file:row:column with its severity and code, the offending row echoed, a caret
// and tildes as wide as the value in question, any correction or related note, and last the counts
// line.
const std::map<std::string, std::string>& expected_errors() {
  // Built once on first use and kept. The last cell, 340, named in error 15 is the 10000 m line
  // plus its 7000 m of track, 17000 / 50. Corrections go to the nearest multiple, with halves
  // going up: 75 becomes 100 and 2025 becomes 2050, but 9010 becomes 9000. Codes 1, 102, 201 and
  // 202 leave the line without a track, so each also carries the note about the 1000000 m track
  // and counts one note.
  static const std::map<std::string, std::string> expected = {
      {"1",
       "linea.txt:2:21: errore 1: la lunghezza del percorso è di 1000001 m, oltre il massimo di "
       "1000000 m\n"
       "lunghezza percorso, 1000001\n"
       "                    ^~~~~~~\n"
       "corsa.txt:1:1: nota: il testo della linea non dà un binario: il testo della corsa è "
       "controllato su un binario di 1000000 m senza cartelli, senza le prove di posizione né "
       "la passata finale\n"
       "[generale]\n"
       "^\n"
       "1 errore, 0 avvisi, 1 nota\n"},
      {"2",
       "linea.txt:3:31: errore 2: il primo valore della progressiva chilometrica, 75, non è "
       "multiplo di 50\n"
       "progressiva chilometrica uno, 75, 0, 0\n"
       "                              ^~\n"
       "linea.txt:3:31: correzione: scrivi 100\n"
       "progressiva chilometrica uno, 100, 0, 0\n"
       "                              ^~~\n"
       "1 errore, 0 avvisi\n"},
      {"3",
       "linea.txt:3:31: errore 3: l'inizio della ripetizione segnali, 1075 m, non è multiplo di "
       "50\n"
       "ripetizione segnali 4 codici, 1075, 9000\n"
       "                              ^~~~\n"
       "linea.txt:3:31: correzione: scrivi 1100\n"
       "ripetizione segnali 4 codici, 1100, 9000\n"
       "                              ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"4",
       "linea.txt:3:37: errore 4: la fine della ripetizione segnali, 9010 m, non è multipla di "
       "50\n"
       "ripetizione segnali 4 codici, 1000, 9010\n"
       "                                    ^~~~\n"
       "linea.txt:3:37: correzione: scrivi 9000\n"
       "ripetizione segnali 4 codici, 1000, 9000\n"
       "                                    ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"5",
       "linea.txt:3:1: errore 5: la parola chiave \"ripetizione segnali codici\" non dice "
       "quanti codici ha la ripetizione segnali: deve contenere 4 o 9, come \"ripetizione "
       "segnali 4 codici\"\n"
       "ripetizione segnali codici, 1000, 9000\n"
       "^~~~~~~~~~~~~~~~~~~~~~~~~~\n"
       "linea.txt:3:1: correzione: scrivi \"ripetizione segnali 4 codici\"\n"
       "ripetizione segnali 4 codici, 1000, 9000\n"
       "^~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
       "linea.txt:3:1: correzione: scrivi \"ripetizione segnali 9 codici\"\n"
       "ripetizione segnali 9 codici, 1000, 9000\n"
       "^~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"6",
       "linea.txt:8:22: errore 6: il cartello a 2000 m va nella cella 41 (km 2+050), già "
       "occupata dal cartello con testo della riga 7 del testo della linea\n"
       "cartello_indicatore, 2000, (B)\n"
       "                     ^~~~\n"
       "linea.txt:7:22: nota: il cartello con testo a 2000 m occupa la cella 41 (km 2+050)\n"
       "cartello_indicatore, 2000, (A)\n"
       "                     ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"7",
       "corsa.txt:6:15: errore 7: il punto di abbattimento a 2000 m va nella cella 40 (km "
       "2+000), già occupata dal punto di abbattimento della riga 5 del testo della corsa\n"
       "abbattimento, 2000, 90\n"
       "              ^~~~\n"
       "corsa.txt:5:15: nota: il punto di abbattimento a 2000 m occupa la cella 40 (km 2+000)\n"
       "abbattimento, 2000, 100\n"
       "              ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"8",
       "corsa.txt:5:11: errore 8: la posizione della stazione, 2025 m, non è multipla di 50\n"
       "stazione, 2025, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "          ^~~~\n"
       "corsa.txt:5:11: correzione: scrivi 2050\n"
       "stazione, 2050, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "          ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"9",
       "corsa.txt:5:21: errore 9: la lunghezza dell'area della stazione, 450 m, non è multipla "
       "di 100\n"
       "stazione, 2000, 12, 450, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "                    ^~~\n"
       "corsa.txt:5:21: correzione: scrivi 500\n"
       "stazione, 2000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "                    ^~~\n"
       "1 errore, 0 avvisi\n"},
      {"10",
       "corsa.txt:5:1: errore 10: non c'è più posto nella tabella per altre stazioni: le "
       "stazioni occupano gli slot da 1 in su e i 78 testi dei cartelli quelli da 80 in giù; "
       "qui si incontrano\n"
       "stazione, 1000, 27, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "^~~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"11",
       "corsa.txt:8:10: errore 11: nessuna delle due celle davanti al segnale (69 e 68) è "
       "libera o è un punto di abbattimento: vi stanno il segnale della riga 7 del testo della "
       "corsa e il segnale della riga 6 del testo della corsa; il segnale sta entro 20 celle "
       "prima del punto di avviso di un rallentamento\n"
       "segnale, 3450, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:7:10: nota: il segnale a 3400 m occupa la cella 69 (km 3+450)\n"
       "segnale, 3400, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:6:10: nota: il segnale a 3350 m occupa la cella 68 (km 3+400)\n"
       "segnale, 3350, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"12",
       "corsa.txt:5:16: errore 12: il rallentamento che inizia nella cella 101 (km 5+050) non "
       "trova posto per un punto di abbattimento davanti a sé: le celle 96, 95 e 94 (da 5 a 7 "
       "celle prima dell'inizio) sono occupate: il segnale della riga 8 del testo della corsa, "
       "il segnale della riga 7 del testo della corsa, il segnale della riga 6 del testo della "
       "corsa\n"
       "rallentamento, 5000, 60, 500, 0, 0, 0\n"
       "               ^~~~\n"
       "corsa.txt:8:10: nota: il segnale a 4750 m occupa la cella 96 (km 4+800)\n"
       "segnale, 4750, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:7:10: nota: il segnale a 4700 m occupa la cella 95 (km 4+750)\n"
       "segnale, 4700, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:6:10: nota: il segnale a 4650 m occupa la cella 94 (km 4+700)\n"
       "segnale, 4650, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"13",
       "corsa.txt:5:16: errore 13: lungo il rallentamento non c'è posto per il punto di "
       "abbattimento attorno alla cella 109 (km 5+450): vi stanno il segnale della riga 7 del "
       "testo della corsa, il segnale della riga 6 del testo della corsa e il segnale della "
       "riga 8 del testo della corsa; lungo il resto del rallentamento non ne sono posti altri\n"
       "rallentamento, 5000, 60, 1000, 0, 0, 0\n"
       "               ^~~~\n"
       "corsa.txt:7:10: nota: il segnale a 5400 m occupa la cella 109 (km 5+450)\n"
       "segnale, 5400, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:6:10: nota: il segnale a 5350 m occupa la cella 108 (km 5+400)\n"
       "segnale, 5350, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:8:10: nota: il segnale a 5450 m occupa la cella 110 (km 5+500)\n"
       "segnale, 5450, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"15a",
       "linea.txt:7:11: errore 15: la voce \"pendenza\" a 20000 m (km 20+000) sta oltre la fine "
       "del binario: (20000 + 100) / 50 supera l'ultima cella, 340 (la linea è lunga 10000 m e "
       "il binario prosegue per 7000 m); qui finisce la lettura del testo della linea\n"
       "pendenza, 20000, 0\n"
       "          ^~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"15b",
       "corsa.txt:5:11: errore 15: la voce \"velocita\" a 20000 m (km 20+000) sta oltre la fine "
       "del binario: (20000 + 100) / 50 supera l'ultima cella, 340 (la linea è lunga 10000 m e "
       "il binario prosegue per 7000 m); qui finisce la lettura del testo della corsa\n"
       "velocita, 20000, 50\n"
       "          ^~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"16",
       "corsa.txt:6:10: errore 16: il segnale a 2000 m va nella cella 41 (km 2+050), già "
       "occupata dal segnale della riga 5 del testo della corsa\n"
       "segnale, 2000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:5:10: nota: il segnale a 2000 m occupa la cella 41 (km 2+050)\n"
       "segnale, 2000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"17",
       "corsa.txt:6:16: errore 17: il punto di avviso del rallentamento a 5000 m, 1200 m prima "
       "del suo inizio, va nella cella 77 (km 3+850), già occupata dal segnale della riga 5 del "
       "testo della corsa\n"
       "rallentamento, 5000, 60, 500, 0, 0, 0\n"
       "               ^~~~\n"
       "corsa.txt:5:10: nota: il segnale a 3800 m occupa la cella 77 (km 3+850)\n"
       "segnale, 3800, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"18",
       "corsa.txt:6:16: errore 18: l'inizio del rallentamento a 5000 m va nella cella 101 (km "
       "5+050), già occupata dal segnale della riga 5 del testo della corsa\n"
       "rallentamento, 5000, 60, 500, 0, 0, 0\n"
       "               ^~~~\n"
       "corsa.txt:5:10: nota: il segnale a 5000 m occupa la cella 101 (km 5+050)\n"
       "segnale, 5000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"19",
       "corsa.txt:6:16: errore 19: la fine del rallentamento a 5000 m lungo 500 m, a 5500 m, va "
       "nella cella 111 (km 5+550), già occupata dal segnale della riga 5 del testo della "
       "corsa\n"
       "rallentamento, 5000, 60, 500, 0, 0, 0\n"
       "               ^~~~\n"
       "corsa.txt:5:10: nota: il segnale a 5500 m occupa la cella 111 (km 5+550)\n"
       "segnale, 5500, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"20",
       "corsa.txt:6:16: errore 20: le quattro celle di preavviso del rallentamento a 5000 m (da "
       "76 a 73) non sono tutte libere: la cella 75 (km 3+750) è già occupata dal segnale della "
       "riga 5 del testo della corsa (il rallentamento resta, senza celle di preavviso)\n"
       "rallentamento, 5000, 60, 500, 0, 1, 0\n"
       "               ^~~~\n"
       "corsa.txt:5:10: nota: il segnale a 3700 m occupa la cella 75 (km 3+750)\n"
       "segnale, 3700, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"21",
       "linea.txt:8:18: errore 21: l'indicatore di velocità a 2000 m va nella cella 41 (km "
       "2+050), già occupata dal cartello indicatore di velocità della riga 7 del testo della "
       "linea\n"
       "indicatori_vmax, 2000, 90, 90, 90, 0, , , , 0\n"
       "                 ^~~~\n"
       "linea.txt:7:18: nota: il cartello indicatore di velocità a 2000 m occupa la cella 41 "
       "(km 2+050)\n"
       "indicatori_vmax, 2000, 100, 100, 100, 0, , , , 0\n"
       "                 ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"22",
       "corsa.txt:6:11: errore 22: l'area della stazione a 2500 m (da 2250 m a 2750 m) inizia 0 "
       "m dopo la fine dell'area della stazione \"A\" della riga 5 del testo della corsa (da "
       "1750 m a 2250 m): ne servono almeno 350\n"
       "stazione, 2500, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, B\n"
       "          ^~~~\n"
       "corsa.txt:5:11: nota: la stazione \"A\" a 2000 m, con l'area da 1750 m a 2250 m\n"
       "stazione, 2000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, A\n"
       "          ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"24",
       "corsa.txt:5:11: errore 24: l'area della stazione a 0 m (da -50 m a 50 m) finisce entro "
       "i primi 100 m: la sua cella di fermata cadrebbe nella cella 1 o prima\n"
       "stazione, 0, 12, 100, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "          ^\n"
       "1 errore, 0 avvisi\n"},
      {"25",
       "corsa.txt:2:17: errore 25: atteso un numero (numero di vetture), trovato \"otto\"\n"
       "numero vetture, otto\n"
       "                ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"102",
       "linea.txt:1:1: errore 102: nessun campo contiene \"[generale]\" prima della fine del "
       "testo della linea: non c'è nulla da compilare\n"
       "nessuna sezione\n"
       "^\n"
       "corsa.txt:1:1: nota: il testo della linea non dà un binario: il testo della corsa è "
       "controllato su un binario di 1000000 m senza cartelli, senza le prove di posizione né "
       "la passata finale\n"
       "[generale]\n"
       "^\n"
       "1 errore, 0 avvisi, 1 nota\n"},
      {"103",
       "linea.txt:5:1: errore 103: la parola chiave della curva \"curvad\" non ha la cifra "
       "della classe di curvatura, da 1 a 6 (come \"curvas2\")\n"
       "curvad, 1000, 500\n"
       "^~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"201",
       "linea.txt:3:1: errore 201: la sezione \"[generale]\" finisce senza la voce \"lunghezza "
       "percorso\": non c'è un binario in cui compilare la linea\n"
       "[curve]\n"
       "^~~~~~~\n"
       "corsa.txt:1:1: nota: il testo della linea non dà un binario: il testo della corsa è "
       "controllato su un binario di 1000000 m senza cartelli, senza le prove di posizione né "
       "la passata finale\n"
       "[generale]\n"
       "^\n"
       "1 errore, 0 avvisi, 1 nota\n"},
      {"202",
       "linea.txt:2:21: errore 202: la lunghezza del percorso è negativa: -100 m\n"
       "lunghezza percorso, -100\n"
       "                    ^~~~\n"
       "corsa.txt:1:1: nota: il testo della linea non dà un binario: il testo della corsa è "
       "controllato su un binario di 1000000 m senza cartelli, senza le prove di posizione né "
       "la passata finale\n"
       "[generale]\n"
       "^\n"
       "1 errore, 0 avvisi, 1 nota\n"},
      {"203",
       "linea.txt:7:11: errore 203: il tratto di terreno da 100 m a 20000 m copre le celle da 2 "
       "a 399, fuori dal binario (celle da 0 a 340)\n"
       "montagna, 100, 20000, 2\n"
       "          ^~~\n"
       "1 errore, 0 avvisi\n"},
      {"204",
       "linea.txt:7:17: errore 204: la curva da 16000 m lunga 2000 m arriva a 18000 m, oltre la "
       "fine del tracciato a 17000 m\n"
       "curvad2, 16000, 2000\n"
       "                ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"205",
       "linea.txt:88:1: errore 205: un 82° cartello con testo: gli slot dei testi, da 80 a 0, "
       "sono tutti occupati\n"
       "cartello_indicatore, 9100, (B)\n"
       "^~~~~~~~~~~~~~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"206",
       "linea.txt:7:22: errore 206: il cartello a -100 m cadrebbe nella cella -1, prima della "
       "cella 0\n"
       "cartello_indicatore, -100, (A)\n"
       "                     ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"207",
       "linea.txt:8:11: avviso: la pendenza a 16900 m non segue quella a 16900 m della riga 7 "
       "del testo della linea: le pendenze vanno in ordine di posizione, e la precedente vale "
       "così per una sola cella\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "linea.txt:7:11: nota: la pendenza precedente, a 16900 m\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "linea.txt:9:11: avviso: la pendenza a 16900 m non segue quella a 16900 m della riga 8 "
       "del testo della linea: le pendenze vanno in ordine di posizione, e la precedente vale "
       "così per una sola cella\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "linea.txt:8:11: nota: la pendenza precedente, a 16900 m\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "linea.txt:10:11: avviso: la pendenza a 16900 m non segue quella a 16900 m della riga 9 "
       "del testo della linea: le pendenze vanno in ordine di posizione, e la precedente vale "
       "così per una sola cella\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "linea.txt:9:11: nota: la pendenza precedente, a 16900 m\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "linea.txt:11:11: errore 207: con le pendenze fuori ordine le celle riempite arrivano "
       "oltre l'ultima cella, 340: ogni pendenza che non segue la precedente ne riempie "
       "comunque una\n"
       "pendenza, 16900, 1\n"
       "          ^~~~~\n"
       "1 errore, 3 avvisi\n"},
      {"208",
       "linea.txt:7:17: errore 208: la pendenza 200 per mille è fuori dall'intervallo da -100 a "
       "155 che la cella può contenere\n"
       "pendenza, 1000, 200\n"
       "                ^~~\n"
       "1 errore, 0 avvisi\n"},
      {"221",
       "corsa.txt:5:10: errore 221: il segnale a -100 m cadrebbe nella cella -1, prima della "
       "cella 0\n"
       "segnale, -100, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"222",
       "corsa.txt:5:16: errore 222: il rallentamento a 16000 m lungo 2000 m (inizio nella cella "
       "321, fine nella 361, avviso nella 297) cadrebbe fuori dal binario, celle da 0 a 340\n"
       "rallentamento, 16000, 60, 2000, 0, 0, 0\n"
       "               ^~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"223",
       "corsa.txt:5:11: errore 223: la cella di fermata della stazione a 16000 m, con l'area "
       "fino a 17200 m, cadrebbe nella cella 343, oltre l'ultima cella, 340\n"
       "stazione, 16000, 8, 1200, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
       "          ^~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"224",
       "corsa.txt:5:15: errore 224: il punto di abbattimento a -50 m cadrebbe nella cella -1, "
       "prima della cella 0\n"
       "abbattimento, -50, 100\n"
       "              ^~~\n"
       "1 errore, 0 avvisi\n"},
      {"241",
       "corsa.txt:5:16: errore 241: il rallentamento che inizia nella cella 101 (km 5+050) non "
       "ha cella di fine: inizio e fine cadono nella stessa cella (un rallentamento più corto "
       "di 50 m) e nessun rallentamento segue\n"
       "rallentamento, 5000, 60, 0, 0, 0, 0\n"
       "               ^~~~\n"
       "1 errore, 0 avvisi\n"},
      {"1250",
       "corsa.txt:5:10: errore 1250: la cella 1 (km 0+050) deve restare libera per il timbro di "
       "formato, ma value_a vale 10: vi sta il segnale della riga 5 del testo della corsa; "
       "nessun file binario sarebbe scritto\n"
       "segnale, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^\n"
       "1 errore, 0 avvisi\n"},
      {"1251",
       "corsa.txt:5:10: errore 1251: la cella 1 (km 0+050) deve restare libera per il codice "
       "d'identificazione, ma value_b vale 10: vi sta il segnale della riga 5 del testo della "
       "corsa; nessun file binario sarebbe scritto\n"
       "segnale, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^\n"
       "1 errore, 0 avvisi\n"},
  };
  // Returns a reference to the one static map, which stays valid for the rest of the run and is
  // shared by every caller.
  return expected;
}

// Every faulty pair must exit kExitErrorRecorded, print exactly its expected block on standard
// output and nothing on standard error, since diagnostics are output and not failures of the tool.
// `at` throws std::out_of_range for a case name with no entry, so a faulty text added without its
// expected message fails here.
TEST(CheckCommand, EveryErrorCodeWithItsPlaceAndConcreteMeaning) {
  for (const FaultyTexts& c : faulty_texts()) {
    // Names the case in every failure reported inside this iteration.
    SCOPED_TRACE("case " + c.name);
    const Checked checked = check(c.line, c.run);
    // Even a single error sets kExitErrorRecorded.
    EXPECT_EQ(checked.status, kExitErrorRecorded);
    EXPECT_EQ(checked.out, expected_errors().at(c.name));
    EXPECT_EQ(checked.err, "");
  }
}

// One diagnostic kind exercised: `id` names it, `line` and `run` are the two texts, and `expected`
// is the whole standard output.
struct WarningCase {
  std::string id;
  std::string line;
  std::string run;
  std::string expected;
};

// One case per diagnostic id, each with its place and wording. As the places show, rows added by
// line_with start at row 7 of the line text and rows added to run_text start at row 5. Worked
// values: aderenza 300 keeps its low 8 bits, 300 − 256 = 44, and speeds 62 and 102 are corrected
// to 60 and 100, the nearest multiples of 5. In comment_becomes_entry, two minus rows in a row are
// skipped and the third is read as an entry.
TEST(CheckCommand, EveryWarningWithItsPlace) {
  const WarningCase cases[] = {
      {"unknown_keyword", line_with({"pendnza"}), run_text({"segnael"}),
       "linea.txt:7:1: avviso: \"pendnza\" non contiene alcuna parola chiave: il campo è ignorato; "
       "forse \"pendenza\"?\n"
       "pendnza\n"
       "^~~~~~~\n"
       "linea.txt:7:1: correzione: scrivi \"pendenza\"\n"
       "pendenza\n"
       "^~~~~~~~\n"
       "corsa.txt:5:1: avviso: \"segnael\" non contiene alcuna parola chiave: il campo è ignorato; "
       "forse \"segnale\"?\n"
       "segnael\n"
       "^~~~~~~\n"
       "corsa.txt:5:1: correzione: scrivi \"segnale\"\n"
       "segnale\n"
       "^~~~~~~\n"
       "0 errori, 2 avvisi\n"},
      {"keyword_out_of_place", line_with({"sfondo uno"}), run_text({"pendenza"}),
       "linea.txt:7:1: avviso: \"sfondo uno\" vale solo nella sezione \"[generale]\": qui è "
       "ignorata\n"
       "sfondo uno\n"
       "^~~~~~~~~~\n"
       "corsa.txt:5:1: avviso: \"pendenza\" è una voce del testo della linea: qui è ignorata\n"
       "pendenza\n"
       "^~~~~~~~\n"
       "0 errori, 2 avvisi\n"},
      {"missing_values", line_text(),
       run_text({"stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0", signal(5000)}),
       "corsa.txt:5:1: errore [missing_values]: la voce \"stazione\" ha 16 valori sulla sua riga, "
       "ne servono 17: il nome della stazione è stato preso dalla riga 6 (\"segnale\"), che così "
       "va perduta\n"
       "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0\n"
       "^~~~~~~~\n"
       "corsa.txt:6:1: nota: qui il nome della stazione\n"
       "segnale, 5000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "^~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"extra_values", line_with({"pendenza, 3000, 5, 7"}), run_text(),
       "linea.txt:7:20: errore [extra_values]: la riga ha valori in più dopo i 2 della voce "
       "\"pendenza\": \"7\" e i campi che seguono sulla riga sono letti come parole chiave, e "
       "vanno perduti\n"
       "pendenza, 3000, 5, 7\n"
       "                   ^\n"
       "linea.txt:7:18: correzione: togli i valori in più\n"
       "pendenza, 3000, 5\n"
       "                 ^\n"
       "1 errore, 0 avvisi\n"},
      {"empty_number", line_with({"pendenza, 3000, "}), run_text(),
       "linea.txt:7:17: avviso: il campo pendenza in per mille della voce \"pendenza\" è vuoto e "
       "vale 0\n"
       "pendenza, 3000, \n"
       "                ^\n"
       "linea.txt:7:17: correzione: scrivi 0\n"
       "pendenza, 3000, 0\n"
       "                ^\n"
       "0 errori, 1 avviso\n"},
      {"disabled_entry", line_with({"-pendenza, 3000, 5"}), run_text(),
       "linea.txt:7:1: nota: la voce \"-pendenza\" è disattivata dal segno meno: i suoi valori "
       "sono letti come parole chiave e ignorati\n"
       "-pendenza, 3000, 5\n"
       "^~~~~~~~~\n"
       "0 errori, 0 avvisi, 1 nota\n"},
      {"duplicate_general_entry",
       line_text({"lunghezza percorso, 10000", "lunghezza percorso, 12000"}), run_text(),
       "linea.txt:3:1: avviso: la voce \"lunghezza percorso\" compare più di una volta: vale "
       "l'ultima\n"
       "lunghezza percorso, 12000\n"
       "^~~~~~~~~~~~~~~~~~\n"
       "linea.txt:2:1: nota: la voce \"lunghezza percorso\" compare qui la prima volta\n"
       "lunghezza percorso, 10000\n"
       "^~~~~~~~~~~~~~~~~~\n"
       "0 errori, 1 avviso\n"},
      {"gradient_out_of_order", line_with({"pendenza, 3000, 5", "pendenza, 2000, 12"}), run_text(),
       "linea.txt:8:11: avviso: la pendenza a 2000 m non segue quella a 3000 m della riga 7 del "
       "testo della linea: le pendenze vanno in ordine di posizione, e la precedente vale così per "
       "una sola cella\n"
       "pendenza, 2000, 12\n"
       "          ^~~~\n"
       "linea.txt:7:11: nota: la pendenza precedente, a 3000 m\n"
       "pendenza, 3000, 5\n"
       "          ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"curve_out_of_order",
       line_text(kGeneral, {"curvad2, 3000, 500", "curvas1, 2000, 200", "pendenza, 0, 2"}),
       run_text(),
       "linea.txt:6:10: avviso: la curva a 2000 m viene dopo quella a 3000 m: le curve vanno in "
       "ordine di posizione, e questa è applicata solo dal punto in cui il tracciato era arrivato\n"
       "curvas1, 2000, 200\n"
       "         ^~~~\n"
       "linea.txt:5:10: nota: la curva precedente, da 3000 a 3500 m\n"
       "curvad2, 3000, 500\n"
       "         ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"curve_overlap",
       line_text(kGeneral, {"curvad2, 1000, 500", "curvas1, 1200, 200", "pendenza, 0, 2"}),
       run_text(),
       "linea.txt:6:10: avviso: la curva a 1200 m inizia prima della fine di quella da 1000 a 1500 "
       "m: le curve non si sovrappongono, e questa è applicata solo da 1501 m\n"
       "curvas1, 1200, 200\n"
       "         ^~~~\n"
       "linea.txt:5:10: nota: la curva precedente, da 1000 a 1500 m\n"
       "curvad2, 1000, 500\n"
       "         ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"item_in_tail", line_text(), run_text({signal(12000)}),
       "corsa.txt:5:10: avviso: la voce \"segnale\" a 12000 m sta oltre la fine della linea (10000 "
       "m), nei 7000 m di binario che la seguono\n"
       "segnale, 12000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~~\n"
       "0 errori, 1 avviso\n"},
      {"speed_not_multiple_of_5", line_with({"indicatori_vmax, 4000, 102, 100, 100, 0, , , , 0"}),
       run_text({"velocita, 3000, 62"}),
       "linea.txt:7:24: avviso: la velocità 102 km/h del cartello non è multipla di 5: il cartello "
       "la tiene in unità di 5 km/h\n"
       "indicatori_vmax, 4000, 102, 100, 100, 0, , , , 0\n"
       "                       ^~~\n"
       "linea.txt:7:24: correzione: scrivi 100\n"
       "indicatori_vmax, 4000, 100, 100, 100, 0, , , , 0\n"
       "                       ^~~\n"
       "corsa.txt:5:17: avviso: la velocità 62 km/h non è multipla di 5: la cella la tiene in "
       "unità di 5 km/h, come 60 km/h\n"
       "velocita, 3000, 62\n"
       "                ^~\n"
       "corsa.txt:5:17: correzione: scrivi 60\n"
       "velocita, 3000, 60\n"
       "                ^~\n"
       "0 errori, 2 avvisi\n"},
      {"value_wrapped", line_text(), run_text({"aderenza, 3000, 300"}),
       "corsa.txt:5:17: avviso: l'aderenza 300 non sta in un byte: la cella ne tiene gli 8 bit "
       "bassi, 44\n"
       "aderenza, 3000, 300\n"
       "                ^~~\n"
       "0 errori, 1 avviso\n"},
      {"slow_order_without_warning_point", line_text(), run_text({slow(1500, 100)}),
       "corsa.txt:5:16: avviso: il rallentamento a 1500 m inizia entro i primi 1500 m: non ha "
       "punto di avviso né celle di preavviso\n"
       "rallentamento, 1500, 60, 100, 0, 0, 0\n"
       "               ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"signal_without_point_after_slow_order", line_text(),
       run_text({slow(3000, 100), signal(4000)}),
       "corsa.txt:6:10: avviso: il primo segnale dopo la fine del rallentamento della riga 5 del "
       "testo della corsa sta 18 celle dopo la cella di fine, oltre le 12 in cui la passata finale "
       "mette un punto di abbattimento davanti al primo segnale: questo non lo riceve\n"
       "segnale, 4000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "         ^~~~\n"
       "corsa.txt:5:16: nota: il rallentamento a 3000 m, che finisce nella cella 63 (km 3+150)\n"
       "rallentamento, 3000, 60, 100, 0, 0, 0\n"
       "               ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"run_without_general_section", line_text(), joined({"[generale]", "[fine]"}),
       "corsa.txt:1:1: avviso: il testo della corsa non ha un campo con \"[generale]\" seguito da "
       "altro: della corsa non è compilato nulla\n"
       "[generale]\n"
       "^\n"
       "0 errori, 1 avviso\n"},
      {"suspicious_station_name", line_text(), run_text({station(3000, 12, 500, "123")}),
       "corsa.txt:5:67: avviso: il nome della stazione è \"123\", un numero: manca o c'è in più un "
       "valore nella riga?\n"
       "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, 123\n"
       "                                                                  ^~~\n"
       "0 errori, 1 avviso\n"},
      {"comment_becomes_entry", line_text(),
       run_text(
           {"- commento uno", "- commento due", "- la velocita cambia qui", "velocita, 3000, 80"}),
       "corsa.txt:7:1: errore 25: la voce \"velocita\" ha 0 valori sulla sua riga, ne servono 2: "
       "il valore posizione in m è stato letto alla riga 8, dove c'è \"velocita\", che non è un "
       "numero\n"
       "- la velocita cambia qui\n"
       "^~~~~~~~~~~~~~~~~~~~~~~~\n"
       "corsa.txt:8:1: nota: qui è stato letto il valore posizione in m della voce \"velocita\"\n"
       "velocita, 3000, 80\n"
       "^~~~~~~~\n"
       "corsa.txt:7:1: avviso: il campo \"- la velocita cambia qui\" contiene \"-\" ma è letto "
       "come voce \"velocita\": solo due campi con il segno meno di fila si saltano, il terzo è "
       "esaminato\n"
       "- la velocita cambia qui\n"
       "^~~~~~~~~~~~~~~~~~~~~~~~\n"
       "1 errore, 1 avviso\n"},
  };
  // The ids actually run. Being a set, it counts an id used twice only once.
  std::set<std::string> covered;
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.id);
    // check gives each case its own folder, so no case's texts reach another.
    const Checked checked = check(c.line, c.run);
    EXPECT_EQ(checked.out, c.expected);
    // The expected status follows from the expected text. Any ": errore " means
    // kExitErrorRecorded, as in missing_values, extra_values and comment_becomes_entry; warnings
    // and notes alone mean kExitOk.
    EXPECT_EQ(checked.status,
              c.expected.find(": errore ") == std::string::npos ? kExitOk : kExitErrorRecorded);
    covered.insert(c.id);
  }
  // The encoding's own warning and the note of a run checked without a
  // track have tests of their own.
  covered.insert(std::string(diagnostics::warning_id::kUtf8Text));
  covered.insert(std::string(diagnostics::warning_id::kRunCheckedWithoutTrack));
  // The 18 cases plus the 2 ids added above make 20. A duplicated case id, or one of the two added
  // ids equal to a case id, leaves the set short. A new case needs this count raised.
  EXPECT_EQ(covered.size(), 20u);
}

TEST(CheckCommand, TheBuiltInTextsGiveNoErrorAndTheOneWarningTheGuideExplains) {
  // The folder starts empty, so `texts` writes without the overwrite that --force would allow.
  TempFolder folder;
  // ASSERT ends the test if `texts` fails, because check would then have no files to read.
  ASSERT_EQ(run_tool_here({"texts", folder.path().string()}).status, kExitOk);
  // These names come from the built-in identity that `texts` writes with.
  const std::string run_path = folder.file("Velbrio_Dolvena_30527-.txt");
  const ToolRun run = run_tool_here({"check", folder.file("Velbrio_Dolvena_linea.txt"), run_path});
  // The one warning the built-in texts give leaves the status at kExitOk.
  EXPECT_EQ(run.status, kExitOk);
  // The expected diagnostics take the full run path, because this run goes straight through
  // run_tool_here and keeps its folder prefix.
  EXPECT_EQ(run.out, builtin_texts_diagnostics(run_path));
  EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, ErrorsBehindTheFirstAreFoundTooAndALineErrorHidesNoRunError) {
  // Two stops of the line text, then two of the run text.
  const Checked checked =
      check(line_with({"cartello_indicatore, 2000, (A)", "cartello_indicatore, 2000, (B)",
                       "pendenza, 5000, 300"}),
            run_text({signal(3000), signal(3000), station(6025, 12, 500)}));
  // All four errors are reported, so the check goes on past each one. Line-text diagnostics come
  // first in row order, followed by run-text diagnostics in row order.
  EXPECT_EQ(checked.status, kExitErrorRecorded);
  // A signal at 3000 m falls in cell 61 (km 3+050), just as one at 2000 m falls in cell 41. The
  // station's 6025 m is no multiple of 50, so the correction is 6050. The gradient 300 lies
  // outside the −100 to 155 a cell holds.
  EXPECT_EQ(checked.out,
            "linea.txt:8:22: errore 6: il cartello a 2000 m va nella cella 41 (km 2+050), già "
            "occupata dal cartello con testo della riga 7 del testo della linea\n"
            "cartello_indicatore, 2000, (B)\n"
            "                     ^~~~\n"
            "linea.txt:7:22: nota: il cartello con testo a 2000 m occupa la cella 41 (km 2+050)\n"
            "cartello_indicatore, 2000, (A)\n"
            "                     ^~~~\n"
            "linea.txt:9:17: errore 208: la pendenza 300 per mille è fuori dall'intervallo da -100 "
            "a 155 che la cella può contenere\n"
            "pendenza, 5000, 300\n"
            "                ^~~\n"
            "corsa.txt:6:10: errore 16: il segnale a 3000 m va nella cella 61 (km 3+050), già "
            "occupata dal segnale della riga 5 del testo della corsa\n"
            "segnale, 3000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
            "         ^~~~\n"
            "corsa.txt:5:10: nota: il segnale a 3000 m occupa la cella 61 (km 3+050)\n"
            "segnale, 3000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
            "         ^~~~\n"
            "corsa.txt:7:11: errore 8: la posizione della stazione, 6025 m, non è multipla di 50\n"
            "stazione, 6025, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
            "          ^~~~\n"
            "corsa.txt:7:11: correzione: scrivi 6050\n"
            "stazione, 6050, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, STAZIONE\n"
            "          ^~~~\n"
            "4 errori, 0 avvisi\n");
}

// A misspelt length is told where it stands, the section without one where
// it ends, and the run text is still checked; a missing value is told at
// its own row.
TEST(CheckCommand, ALineWithoutTrackStillLetsTheRunBeChecked) {
  // The misspelt length keyword has a value, so it is an unread_row error rather than a warning,
  // and it comes with the correction to the real keyword. [curve] on row 3 then closes [generale]
  // with no length, which gives error 201. "velocita, 0" lacks its second value and takes the next
  // row's keyword, "aderenza", which is no number, so error 25 follows.
  const Checked checked = check(
      joined({"[generale]", "lunghezza percorzo, 10000", "[curve]", "pendenza, 0, 2", "[fine]"}),
      joined({"[generale]", "numero vetture, 4", "velocita, 0", "aderenza, 0, 90", "[fine]"}));
  // Three errors plus the note that the run was checked on a 1000000 m track, all counted in the
  // last line.
  EXPECT_EQ(checked.status, kExitErrorRecorded);
  EXPECT_EQ(checked.out,
            "linea.txt:2:1: errore [unread_row]: la riga non è letta e il suo valore va perduto: "
            "\"lunghezza percorzo\" non contiene alcuna parola chiave; forse \"lunghezza "
            "percorso\"?\n"
            "lunghezza percorzo, 10000\n"
            "^~~~~~~~~~~~~~~~~~\n"
            "linea.txt:2:1: correzione: scrivi \"lunghezza percorso\"\n"
            "lunghezza percorso, 10000\n"
            "^~~~~~~~~~~~~~~~~~\n"
            "linea.txt:3:1: errore 201: la sezione \"[generale]\" finisce senza la voce "
            "\"lunghezza percorso\": non c'è un binario in cui compilare la linea\n"
            "[curve]\n"
            "^~~~~~~\n"
            "corsa.txt:1:1: nota: il testo della linea non dà un binario: il testo della corsa è "
            "controllato su un binario di 1000000 m senza cartelli, senza le prove di posizione né "
            "la passata finale\n"
            "[generale]\n"
            "^\n"
            "corsa.txt:3:1: errore 25: la voce \"velocita\" ha 1 valore sulla sua riga, ne servono "
            "2: il valore velocità in km/h è stato letto alla riga 4, dove c'è \"aderenza\", che "
            "non è un numero\n"
            "velocita, 0\n"
            "^~~~~~~~\n"
            "corsa.txt:4:1: nota: qui è stato letto il valore velocità in km/h della voce "
            "\"velocita\"\n"
            "aderenza, 0, 90\n"
            "^~~~~~~~\n"
            "3 errori, 0 avvisi, 1 nota\n");
}

// The compile's own failures say what was read and what was expected.
TEST(CheckCommand, Code25SaysWhatWasReadAndWhatWasExpected) {
  // Five values overflow their field, each reported as error 25 with the arithmetic. 2147483600
  // plus 100 gives 2147483700, which is above 2147483647, the largest signed 32-bit value. 2000
  // km/h exceeds 1275, which is 255 units of 5 km/h. Station type 300 exceeds 255, and sabbia
  // 70000 exceeds 32767.
  const Checked checked =
      check(joined({"[generale]", "lunghezza percorso, 10000",
                    "progressiva chilometrica uno, 50, 2147483600, 1", "[curve]", "pendenza, 0, 2",
                    "indicatori_vmax, 2000, 1700, 100, 100, 0, , , , 0", "[fine]"}),
            joined({"[generale]", "numero vetture, 4", "velocita, 0, 2000", "aderenza, 0, 90",
                    station(3000, 300, 500, "X"), "sabbia, 70000", "[fine]"}));
  EXPECT_EQ(checked.status, kExitErrorRecorded);
  // Each place points at the value at fault, so the caret covers 1700 or 2000 and not the keyword.
  EXPECT_EQ(checked.out,
            "linea.txt:3:35: errore 25: il secondo valore della progressiva chilometrica, con il "
            "terzo a 1, riceve 100 in più e non sta più in un campo a 32 bit\n"
            "progressiva chilometrica uno, 50, 2147483600, 1\n"
            "                                  ^~~~~~~~~~\n"
            "linea.txt:6:24: errore 25: i valori del cartello non stanno nei 16 bit della cella: "
            "ogni rango vale velocità a sinistra × 20 + velocità a destra / 5, le strisce sinistra "
            "× 10 + destra\n"
            "indicatori_vmax, 2000, 1700, 100, 100, 0, , , , 0\n"
            "                       ^~~~\n"
            "corsa.txt:3:14: errore 25: la velocità 2000 km/h non sta nella cella, che tiene da 0 "
            "a 1275 km/h in unità di 5 km/h\n"
            "velocita, 0, 2000\n"
            "             ^~~~\n"
            "corsa.txt:5:17: errore 25: tipo di stazione vale 300, fuori dai limiti di un campo a "
            "8 bit (da 0 a 255)\n"
            "stazione, 3000, 300, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, X\n"
            "                ^~~\n"
            "corsa.txt:6:9: errore 25: sabbia vale 70000, fuori dai limiti di un campo a 16 bit "
            "(da -32768 a 32767)\n"
            "sabbia, 70000\n"
            "        ^~~~~\n"
            "5 errori, 0 avvisi\n");
}

TEST(CheckCommand, TheIdentityComesFromTheNamesOfTheTexts) {
  TempFolder folder;
  // A signal in cell 1 makes the identity visible in no message, but the
  // names must give an identity the files could be named with.
  write_bytes(folder.file("Mia_linea.txt"), line_text());
  // Following the LINEA_linea.txt and LINEA_TRENO-.txt patterns, these two names give line Mia and
  // train 42, and the check succeeds with that identity.
  write_bytes(folder.file("Mia_42-.txt"), run_text());
  EXPECT_EQ(
      run_tool_here({"check", folder.file("Mia_linea.txt"), folder.file("Mia_42-.txt")}).status,
      kExitOk);
  // An explicit --train is used instead of the name's 42. "a/b" holds a slash, which no file name
  // can hold, so the command is refused.
  const ToolRun bad = run_tool_here(
      {"check", folder.file("Mia_linea.txt"), folder.file("Mia_42-.txt"), "--train", "a/b"});
  // kExitUsageOrFile is the status of a refused command line or an unreadable file, not of a
  // recorded error.
  EXPECT_EQ(bad.status, kExitUsageOrFile);
  EXPECT_EQ(bad.err,
            "scenario_tool: check: --train contiene /, che un nome di file non può contenere: a/b\n"
            "scenario_tool --help spiega l'uso.\n");
}

TEST(CheckCommand, ATextSavedAsUtf8IsToldAndConverted) {
  // "CITTÀ" as an editor saving UTF-8 leaves it: C3 80 for the À.
  const std::string run = run_text({station(3000, 12, 500, "CITT\xC3\x80")});
  // Read as Windows-1252, the default, the two bytes appear as two characters. The station name
  // starts at column 67, so after "CITT" the warning stands at column 71. It is only a warning, so
  // the status stays kExitOk.
  const Checked as_cp1252 = check(line_text(), run);
  EXPECT_EQ(as_cp1252.status, kExitOk);
  // The caret spans both misread characters, while the corrected row shows the single À under one
  // caret.
  EXPECT_EQ(as_cp1252.out,
            "corsa.txt:5:71: avviso: il testo sembra salvato in UTF-8: \"Ã€\" è forse \"À\"; i "
            "testi sono in Windows-1252 (con --encoding utf-8 il testo è convertito)\n"
            "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, CITTÃ€\n"
            "                                                                      ^~\n"
            "corsa.txt:5:71: correzione: converti il testo da UTF-8 a Windows-1252\n"
            "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, CITTÀ\n"
            "                                                                      ^\n"
            "0 errori, 1 avviso\n");
  // With --encoding utf-8 the bytes are converted before checking, and nothing is reported.
  const Checked converted = check(line_text(), run, {"--encoding", "utf-8"});
  EXPECT_EQ(converted.status, kExitOk);
  // The counts line alone is the whole output when nothing is found.
  EXPECT_EQ(converted.out, "0 errori, 0 avvisi\n");

  // A byte order mark in front (Notepad's "UTF-8 con BOM") is dropped, and
  // places on the first line are counted without it.
  const Checked with_mark =
      check("\xEF\xBB\xBF" + line_text(), "\xEF\xBB\xBF" + run, {"--encoding", "utf-8"});
  // Both texts carry the mark and still give no diagnostics, so the mark is never read as part of
  // the first field.
  EXPECT_EQ(with_mark.status, kExitOk);
  EXPECT_EQ(with_mark.out, "0 errori, 0 avvisi\n");
  // Once the mark is dropped, "ch" fills columns 1 and 2, so the character Windows-1252 lacks
  // stands at column 3.
  const Checked faulty_first_line = check(
      "\xEF\xBB\xBF"
      "ch\xE2\x9C\x93",
      run, {"--encoding", "utf-8"});
  EXPECT_EQ(faulty_first_line.err,
            "scenario_tool: linea.txt:1:3: \"✓\": il carattere U+2713 non ha forma in "
            "Windows-1252\n");

  // A character Windows-1252 cannot hold is refused with its place.
  const Checked refused = check(line_text(), run_text({station(3000, 12, 500, "OK \xE2\x9C\x93")}),
                                {"--encoding", "utf-8"});
  // A refused character stops the command before checking: nothing goes to standard output and the
  // status is kExitUsageOrFile. The place is column 70 because "OK " fills columns 67 to 69.
  EXPECT_EQ(refused.status, kExitUsageOrFile);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "scenario_tool: corsa.txt:5:70: \"✓\": il carattere U+2713 non ha forma in "
            "Windows-1252\n");
}

TEST(CheckCommand, AFolderOrAFileWithNulBytesIsNoText) {
  TempFolder folder;
  write_bytes(folder.file("linea.txt"), line_text());
  // The length 30 keeps the bytes after the NUL, where a plain literal would end. The first row
  // with its line break is 12 bytes, "numero" is 6, the NUL is 1 and 11 more make 30, so the last
  // line break is left out. The NUL follows "numero", hence row 2, column 7 below.
  write_bytes(folder.file("nul.txt"), std::string("[generale]\r\nnumero\0 vetture, 4\r\n", 30));
  std::filesystem::create_directory(folder.file("cartella"));
  // A folder given as the run text is refused as a file error before checking. Standard error
  // names its full path, because this run goes straight through run_tool_here.
  const ToolRun directory =
      run_tool_here({"check", folder.file("linea.txt"), folder.file("cartella")});
  EXPECT_EQ(directory.status, kExitUsageOrFile);
  EXPECT_EQ(directory.err,
            "scenario_tool: " + folder.file("cartella") + ": è una cartella, non un file\n");
  // A text holding a NUL byte is refused the same way, with the place of its first NUL.
  const ToolRun nul = run_tool_here({"check", folder.file("linea.txt"), folder.file("nul.txt")});
  EXPECT_EQ(nul.status, kExitUsageOrFile);
  EXPECT_EQ(nul.err, "scenario_tool: " + folder.file("nul.txt") +
                         ":2:7: contiene byte NUL: non è un testo (un file binario?)\n");
}

// The JSON output is valid UTF-8 JSON whatever the texts hold: here a
// Windows-1252 letter and control bytes in a field that is no keyword.
TEST(CheckCommand, JsonIsReadByAStrictParser) {
  // The unknown field holds a Windows-1252 letter byte, a 0x01 byte and an ESC byte. It has a
  // value after it, so its row is an unread_row error, and the two signals at 2000 m add a second
  // error.
  const Checked checked = check(
      line_text(), run_text({"citt\xE0\x01\x1b[31m, 1", signal(2000), signal(2000)}), {"--json"});
  EXPECT_EQ(checked.status, kExitErrorRecorded);
  // A folder of its own for the JSON file, separate from the one check used.
  TempFolder folder;
  // Written to a file so the parser reads exactly the bytes the tool printed.
  write_bytes(folder.file("out.json"), checked.out);
  // Python's json module refuses anything but strict JSON in UTF-8.
  const scenario::testing::ProcessResult parsed = scenario::testing::run_process(
      "/usr/bin/python3",
      {"-c",
       "import json, sys\n"
       "data = json.loads(open(sys.argv[1], 'rb').read().decode('utf-8', 'strict'))\n"
       "print(data['errors'], data['warnings'], len(data['diagnostics']))\n"
       "print(data['diagnostics'][0]['message'])\n",
       folder.file("out.json")},
      folder.path().string());
  // The script exits nonzero if strict UTF-8 decoding or json.loads fails, and then ASSERT ends
  // the test showing Python's error output and the raw JSON.
  ASSERT_EQ(parsed.status, 0) << parsed.standard_error << checked.out;
  // Two errors, no warnings and two diagnostics. The message shows the letter as à and each
  // control byte as a literal backslash escape, so no raw control byte reaches the JSON text.
  EXPECT_EQ(parsed.standard_output,
            "2 0 2\n"
            "la riga non è letta e il suo valore va perduto: \"città\\x01\\x1b[31m\" non contiene "
            "alcuna parola chiave\n");
}

// What a tool reads without reading the messages: the place of the row that
// occupies a taken cell, and the edit that writes the keyword a typo meant.
TEST(CheckCommand, JsonGivesRelatedPlacesAndFixesAToolCanApply) {
  // A typo with a value gives unread_row, and a second signal in an occupied cell gives
  // signal_cell_taken with a related place.
  const Checked checked =
      check(line_with({"pendnza, 3000, 12"}), run_text({signal(2000), signal(2000)}), {"--json"});
  // Both diagnostics are errors.
  EXPECT_EQ(checked.status, kExitErrorRecorded);
  TempFolder folder;
  write_bytes(folder.file("out.json"), checked.out);
  // The script prints each diagnostic's place and id, its related places and the edits of each
  // proposed correction, and then the summary fields.
  const scenario::testing::ProcessResult parsed = scenario::testing::run_process(
      "/usr/bin/python3",
      {"-c",
       "import json, sys\n"
       "data = json.loads(open(sys.argv[1], 'rb').read().decode('utf-8', 'strict'))\n"
       "for d in data['diagnostics']:\n"
       "  print(d['file'], d['line'], d['column'], d['id'])\n"
       "  for r in d['related']:\n"
       "    print(' related', r['file'], r['line'], r['column'], r['end_column'], r['message'])\n"
       "  for f in d['fixes']:\n"
       "    print(' fix', f['title'])\n"
       "    for e in f['edits']:\n"
       "      print('  edit', e['file'], e['line'], e['column'], e['end_line'], e['end_column'],\n"
       "            repr(e['new_text']))\n"
       "print(data['errors'], data['warnings'], data['notes'], data['folded'], data['left_out'],\n"
       "      data['stopped'])\n",
       folder.file("out.json")},
      folder.path().string());
  ASSERT_EQ(parsed.status, 0) << parsed.standard_error << checked.out;
  // End columns are inclusive. The edit replaces columns 1 to 7 of row 7, the seven letters of
  // "pendnza", and the related place spans columns 10 to 13, the four digits of 2000. The last
  // line reads errors, warnings, notes, folded, left_out and stopped.
  EXPECT_EQ(parsed.standard_output,
            "linea.txt 7 1 unread_row\n"
            " fix scrivi \"pendenza\"\n"
            "  edit linea.txt 7 1 7 7 'pendenza'\n"
            "corsa.txt 6 10 signal_cell_taken\n"
            " related corsa.txt 5 10 13 il segnale a 2000 m occupa la cella 41 (km 2+050)\n"
            "2 0 0 0 0 False\n");
}

// A comma ending every row is told on three rows and then once for the
// rest; the summary counts every diagnostic found and says how many are
// shown.
TEST(CheckCommand, ARepeatedHabitIsToldOnceAndTheSummaryCountsEveryOne) {
  // Twelve gradient rows from 1000 m to 6500 m in steps of 500, each ending in a comma.
  Lines rows;
  for (int i = 0; i < 12; ++i)
    rows.push_back("pendenza, " + std::to_string(1000 + 500 * i) + ", 5,");
  // line_with places the twelve rows on rows 7 to 18 of the line text.
  const Checked checked = check(line_with(rows), run_text());
  // Trailing commas give only notes, so the status is kExitOk.
  EXPECT_EQ(checked.status, kExitOk);
  // Keeps the output from the first diagnostic on row 10, where i = 3 gives 1000 + 3 × 500 = 2500
  // m. If no diagnostic names row 10, find returns npos and substr throws, which fails the test.
  const std::string folded = checked.out.substr(checked.out.find("linea.txt:10:"));
  // Twelve notes less the 3 shown leave 9 folded into one note, which lists five rows and four
  // more. The single correction covers all 12 rows and points at row 7, column 18, the first row's
  // comma.
  EXPECT_EQ(
      folded,
      "linea.txt:10:19: nota: altre 9 note trailing_comma come le 3 qui sopra, alle righe "
      "10, 11, 12, 13, 14 e altre 4 del testo della linea, non sono mostrate una per una\n"
      "pendenza, 2500, 5,\n"
      "                  ^\n"
      "linea.txt:7:18: correzione: togli la virgola finale su tutte le 12 righe\n"
      "0 errori, 0 avvisi, 12 note in tutto, 3 mostrati (9 ripetuti riassunti in una nota)\n");
}

TEST(CheckCommand, BeyondTheMostItListsTheSummarySaysHowManyWereLeftOut) {
  Lines rows;
  // Misspelt keywords alone on their lines: warnings (with values they
  // would be rows not read, errors).
  for (int i = 0; i < 120; ++i)
    rows.push_back("pendnza");
  // Each of the 120 lone keywords is a warning, so the status stays kExitOk.
  const Checked checked = check(line_with(rows), run_text());
  EXPECT_EQ(checked.status, kExitOk);
  // The summary counts all 120 but lists 100, leaving 20 out. ends_with keeps the test apart from
  // the listed warnings, and on failure the last 200 characters are shown.
  EXPECT_TRUE(checked.out.ends_with(
      "0 errori, 120 avvisi in tutto, 100 mostrati (20 oltre i 100 che il controllo elenca)\n"))
      << checked.out.substr(checked.out.size() - 200);

  // 110 signals in one cell: the check stops after 100 passes, each of
  // which found one.
  Lines signals(110, signal(3000));
  // Each of the 110 signals at 3000 m after the first collides, which would be 109 errors, but
  // only 100 are found before the check stops.
  const Checked stopped = check(line_text(), run_text(signals));
  // When the check stops early, the errors recorded so far still decide the exit status.
  EXPECT_EQ(stopped.status, kExitErrorRecorded);
  EXPECT_TRUE(stopped.out.ends_with(
      "100 errori, 0 avvisi in tutto, 100 mostrati; il controllo si è fermato dopo 100 "
      "diagnostiche: i testi possono averne altre\n"))
      << stopped.out.substr(stopped.out.size() - 300);
}

}  // namespace
}  // namespace scenario::tools
