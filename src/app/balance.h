#pragma once
// "farmcrowd balance": whole matches of the real "game" scene played headless by the real bots
// and an idle or autopiloted player, spread over worker processes, summed up for balancing;
// "farmcrowd balance merge" joins the folders of shards.
namespace app {

// argv[0] is "balance". The process exit code.
int runBalance(int argc, char** argv);

}  // namespace app
