#!/usr/bin/env python3
"""Writes tests/journeys/decoration/every_option.journey: one piece of each option of the board, placed where it belongs."""
import re
pieces=[]
for f in ['kitchen','living','bedroom','bathroom','decor','build']:
    s=open(f'content/general/furniture/{f}.yaml').read()
    for m in re.finditer(r'^(\w+):\n  extend: (\w+)\n(.*?)(?=^\w|\Z)',s,re.M|re.S):
        body=m.group(3)
        o=re.search(r'\$option: (\w+)',body).group(1)
        w=re.search(r'\$width: ([\d.]+)',body)
        pieces.append((m.group(1),m.group(2),o,float(w.group(1)) if w else 0))
seen={}
for n,b,o,w in pieces:
    seen.setdefault(o,(n,b,w))
rooms=[('roomA',-28.8),('roomB',-9.6),('roomC',9.6),('roomD',28.8)]
lines=["# A piece of every option of the board, taken out while decorating, lands where its kind of piece belongs; and",
"# the floor looks furnished with them.","goto Furn_Home2","call Furn_Home2 SetEditing true"]
floor_x={r:c-8.4 for r,c in rooms}
floor_x['roomA']=-31.9
place=['Furn_Home2']
wall_i={r:0 for r,_ in rooms}
for o,(n,b,w) in seen.items():
    lines.append(f"# {o}")
    if b=='_catLaid':
        r,c=rooms[2]; x=c-5
        lines+=[f"look {x:.1f},0",f"spawn {n} {x:.1f},-5.2 as {n}", f"drag {n} to {x:.1f},-4.6", f"expect eventually {n} inside {r}/Floor"]
    elif b in('_catStanding','_catSmall','_catPartition'):
        r,c=max(rooms,key=lambda rc: rc[1]+8.4-floor_x[rc[0]])
        y=-3.2
        if floor_x[r]+w > c+8.4 and place[0]=='Furn_Home2':  # this floor is full: the next
            lines+=["call Furn_Home2 SetEditing false"]+[f"look {c:g},0\nshot build/catalogue_{r}.png" for r,c in rooms]
            lines+=["goto Furn_Home3","call Furn_Home3 SetEditing true"]
            place[0]='Furn_Home3'
            for rr,cc in rooms: floor_x[rr]=cc-8.4
            floor_x['roomA']=-31.9
            r,c=rooms[1]
        x=floor_x[r]+w/2; floor_x[r]+=w+0.2
        lines+=[f"look {x:.1f},0",f"spawn {n} {x:.1f},-2.9 as {n}", f"drag {n} to {x:.1f},{y}", f"expect eventually {n} inside {r}/Floor"]
    elif b=='_catWall':
        r,c=rooms[[1,2,3][sum(wall_i.values())%3]]; k=wall_i[r]; wall_i[r]+=1
        x=c-6+k*4
        lines+=[f"look {x:.1f},0",f"spawn {n} {x:.1f},4.2 as {n}", f"drag {n} to {x:.1f},2.6", f"expect eventually {n} inside {r}/Wall"]
    elif b=='_catWindow':
        r,c=rooms[1]
        lines+=[f"look {c:g},0",f"spawn {n} {c-4:g},4.2 as {n}", f"drag {n} to {r}/WindowHole", f"expect eventually {n} inside {r}/WindowHole"]
    elif b=='_catCeiling':
        r,c=rooms[3]; x=c+4
        lines+=[f"look {x:g},0",f"spawn {n} {x:g},4.6 as {n}", f"drag {n} to {x:g},3", f"expect {n} y >= 4", f"expect {n} x {x-0.5:g}..{x+0.5:g}"]
# The swing hangs from the ceiling wherever it is dragged along.
lines+=["# the swing","look 12,0","spawn haiyang_zhuangshi1 12,4.6 as swing","drag swing to 14,-3","expect swing y 5.39..5.41",
        "expect swing x 13.9..14.1"]
lines+=["call Furn_Home3 SetEditing false"]+[f"look {c:g},0\nshot build/catalogue3_{r}.png" for r,c in rooms]
open('tests/journeys/decoration/every_option.journey','w').write("\n".join(lines)+"\n")
