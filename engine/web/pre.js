// Before the game's code runs: the promise that the first drawn frame resolves.
Module.wordsliceReady = new Promise(function(resolve) { Module.wordsliceResolveReady = resolve; });
