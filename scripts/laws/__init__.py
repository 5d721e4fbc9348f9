"""The check of the model's laws, a module per concern, so that a law is found by its store:

    records    reading saves, output files and input files; the save line's columns (W,
               SED, NO3, ...); law 7 (records whole)
    configs    the configurations and how each is derived, the generated watersheds and
               their twins, the allowances
    report     a configuration's report, law 6 (the counts table), the expected failures
    channels   every store's laws 1, 3, 4 and 5; the reaches', lakes', add, route and
               landscape stores' balances (law 2); the in-stream options
    land       the HRUs, output.sub, the subbasin stores, the soil balance, output.std
    ponds      the HRUs' ponds and wetlands, the reach-outlet ponds, the urban units
    run        a configuration's run through the laws, the arguments, main

scripts/model_laws.py is the command; every name of these modules is a name of the
package (and of model_laws), as the self-tests and scripts/shrink_watershed.py use them.
"""
from . import records, configs, report, channels, land, ponds, run

for _module in (records, configs, report, channels, land, ponds, run):
    globals().update({k: v for k, v in vars(_module).items() if not (k.startswith("__") and k.endswith("__"))})
del _module
