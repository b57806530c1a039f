# Sums up a qmlprofiler trace (.qtd) of the listings-grid bench: inclusive time and count per
# binding, expression, signal handler and creation, largest first. Inclusive times nest (a binding
# counts the writes it sets off). Usage: python3 summarise-trace.py trace.qtd [how many]
import sys, xml.etree.ElementTree as ET, collections
r = ET.parse(sys.argv[1]).getroot()
ev = {}
for e in r.find('eventData'):
    ev[int(e.get('index'))] = (e.findtext('type'), (e.findtext('filename') or '').split('/')[-1] + ':' + (e.findtext('line') or ''), (e.findtext('details') or '')[:50])
incl = collections.Counter(); cnt = collections.Counter()
for x in r.find('profilerDataModel'):
    if x.get('duration') is None: continue
    k = ev[int(x.get('eventIndex'))]
    if k[0] not in ('Binding', 'Javascript', 'HandlingSignal', 'Creating'): continue
    incl[k] += int(x.get('duration')); cnt[k] += 1
for k, v in incl.most_common(int(sys.argv[2]) if len(sys.argv) > 2 else 40):
    print(f"{v/1e6:8.1f} ms {cnt[k]:6d}x {v/1e3/cnt[k]:8.1f} us/each  {k[0]:14s} {k[1]:32s} {k[2]}")
